// The "SMS" object: one text message, or one USSD request and the network's
// answer, through a GSM modem on a serial port with text-mode AT commands.
//
// The serial port belongs to the process (its number, settings and open
// state outlast the region); the number and text of a message last one
// region. Every wait on the modem is bounded by the request's timeouts:
// each pass lets the timer tick and ends a run past its time limit.
#include "interpreter/process.h"
#include "media/device_settings.h"
#include "media/members.h"
#include "platform/codepage.h"
#include "platform/serial_port.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// Script error numbers of the port's failures.
constexpr int32_t kInvalidArgument = 5;
constexpr int32_t kAlreadyOpen = 55;
constexpr int32_t kIoError = 57;
constexpr int32_t kUnavailable = 68;

struct PortFailure {
  int32_t number = 0;  // 0: none
  std::u16string text;
  explicit operator bool() const { return number != 0; }
};

PortFailure failure(int32_t number, const std::string& text) {
  return {number, platform::CodePage::active().decode(text)};
}

// Longest sleep between two looks at the modem, so the time limit is seen
// soon after it passes.
constexpr int kPollMillis = 100;

int pauseMillis() {
  const int64_t toTick = scriptHost().millisToNextTick();
  return toTick >= 0 && toTick < kPollMillis ? static_cast<int>(toTick) : kPollMillis;
}

// The serial port of the process, with the properties the members set.
class SerialControl {
 public:
  PortFailure setCommPort(int16_t number) {
    if (port_.isOpen()) return failure(kAlreadyOpen, "Port already open");
    if (number < 1) return failure(kInvalidArgument, "Invalid port number");
    commPort_ = number;
    return {};
  }
  PortFailure setSettings(std::string_view text) {
    platform::LineSettings parsed;
    std::string problem = platform::parseLineSettings(text, parsed);
    if (!problem.empty()) return failure(kInvalidArgument, problem);
    settings_ = parsed;
    return {};
  }
  PortFailure open() {
    if (port_.isOpen()) return failure(kAlreadyOpen, "Port already open");
    std::string problem = port_.open(serialDevicePath(commPort_), settings_);
    return problem.empty() ? PortFailure{} : failure(kUnavailable, problem);
  }
  // Closing waits for the output to leave; a member that failed closes
  // without waiting (what has not left is dropped).
  void close() {
    port_.close([] { WaitingPass(); });
  }
  void closeAfterFailure() { port_.close(nullptr); }
  bool isOpen() const { return port_.isOpen(); }
  void discardInput() { port_.discardInput(); }

  PortFailure output(std::u16string_view text) {
    if (!port_.isOpen()) return failure(kIoError, "Port not open");
    std::string problem = port_.write(platform::CodePage::active().encode(text), [] { WaitingPass(); }, kPollMillis);
    return problem.empty() ? PortFailure{} : failure(kIoError, problem);
  }
  // What has arrived since the last read ("" when nothing).
  PortFailure input(std::u16string& text) {
    if (!port_.isOpen()) return failure(kIoError, "Port not open");
    std::string bytes;
    std::string problem = port_.readAvailable(bytes);
    text = platform::CodePage::active().decode(bytes);
    return problem.empty() ? PortFailure{} : failure(kIoError, problem);
  }
  void waitForInput() { port_.waitForInput(pauseMillis()); }

 private:
  int16_t commPort_ = 1;
  platform::LineSettings settings_;
  platform::SerialPort port_;
};

SerialControl& serial() { return moduleState<SerialControl>(); }

void raiseIf(const PortFailure& f) {
  if (f) vbs::raise(f.number, f.text);
}

// The message of this region's instance.
struct Message {
  std::u16string to;    // smsToTel
  std::u16string body;  // smsBody
};
Message& message(HostObject& self) { return static_cast<ScriptObject&>(self).local<Message>(); }

constexpr char16_t kCtrlZ = 26;

std::u16string sendMessage(const Message& m) {
  SerialControl& port = serial();
  const bool numberOk = !m.to.empty() && m.to[0] == u'+';
  // Every step is tried whatever the one before did; the last failure wins.
  PortFailure last;
  auto step = [&last](PortFailure f) {
    if (f) last = std::move(f);
  };
  step(port.setSettings("9600,N,8,1"));
  step(port.open());
  step(port.output(u"AT\r"));
  step(port.output(u"AT+CMGF=1\r"));
  step(port.output(u"AT+CMGS= \"" + m.to + u"\"\r\n"));
  step(port.output(m.body + kCtrlZ));
  port.close();
  if (last) return last.text;
  return numberOk ? u"Success!" : u"Telephone number error!";
}

std::u16string lowerAscii(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

std::u16string_view trimSpaces(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// Reads until done(received) holds; received collects every read, so an
// answer split over several reads is seen whole.
template <class Done>
void readUntil(SerialControl& port, std::u16string& received, Done done) {
  for (;;) {
    std::u16string piece;
    raiseIf(port.input(piece));
    received += piece;
    if (done(received)) return;
    WaitingPass();
    port.waitForInput();
  }
}

std::u16string runUssd(std::u16string_view serviceCode, int16_t portNumber) {
  SerialControl& port = serial();
  const std::u16string code(trimSpaces(serviceCode));
  raiseIf(port.setSettings("115200,N,8,1"));
  raiseIf(port.setCommPort(portNumber));
  port.discardInput();
  raiseIf(port.open());
  // A failure from here on closes the port again, so that a later member
  // of this request can open it.
  struct CloseOnFailure {
    SerialControl& port;
    bool armed = true;
    ~CloseOnFailure() {
      if (armed) port.closeAfterFailure();
    }
  } guard{port};

  raiseIf(port.output(u"AT\r\n"));
  WaitMillis(500);
  raiseIf(port.output(u"AT+CSCS=\"GSM\"\r\n"));
  WaitMillis(500);
  raiseIf(port.output(u"AT+CMGF=1\r\n"));
  WaitMillis(500);
  raiseIf(port.output(u"AT+CUSD=1,\"*126*" + code + u"#\",15"));

  std::u16string received;
  readUntil(port, received, [](const std::u16string& r) { return r.find(u"OK") != std::u16string::npos; });

  raiseIf(port.output(u" \r\n"));
  // The answer runs from "+CUSD: 0" to a "15" CR LF at the end of what came.
  received.clear();
  std::u16string answer;
  readUntil(port, received, [&answer](const std::u16string& r) {
    size_t start = lowerAscii(r).find(u"+cusd: 0");
    if (start == std::u16string::npos) return false;
    answer = r.substr(start);
    return answer.size() >= 4 && answer.compare(answer.size() - 4, 4, u"15\r\n") == 0;
  });

  size_t open = answer.find(u'"');
  if (open == std::u16string::npos) vbs::raise(vbs::errSubscript, u"The modem's answer holds no text in double quotes");
  size_t close = answer.find(u'"', open + 1);
  std::u16string text = answer.substr(open + 1, close == std::u16string::npos ? std::u16string::npos : close - open - 1);

  guard.armed = false;
  port.close();
  for (char16_t& c : text) {
    if (c == 127) c = u'\u00e1';
    else if (c == u'|') c = u'\u00f6';
  }
  return text;
}

}  // namespace

constexpr vbs::MemberArray kSmsMembers({
    {"ComPort", {{ArgKind::Int16}},
     [](HostObject&, Args& a) {
       raiseIf(serial().setCommPort(a.i16(0)));
       return Value();
     }},
    {"SMSTo", {{ArgKind::Text}},
     [](HostObject& self, Args& a) {
       message(self).to = a.text(0);
       return Value();
     }},
    {"Body", {{ArgKind::Text}},
     [](HostObject& self, Args& a) {
       message(self).body = a.text(0);
       return Value();
     }},
    {"Sending", {}, [](HostObject& self, Args&) { return Value::string(sendMessage(message(self))); }},
    {"Waita", {{ArgKind::Int32}},
     [](HostObject&, Args& a) {
       WaitMillis(a.i32(0));
       return Value();
     }},
    {"USSD", {{ArgKind::Text}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { return Value::string(runUssd(a.textView(0), a.i16(1))); }},
});

namespace {
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("SMS", kSmsMembers);
}  // namespace

}  // namespace zezo
