// The "Port" object: single bytes in and out of hardware I/O ports through
// the port device (device_settings.h). The object keeps no state.
#include <cstring>

#include "media/device_settings.h"
#include "media/members.h"
#include "platform/codepage.h"
#include "platform/port_device.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr int32_t kDeviceUnavailable = 68;
constexpr int32_t kDeviceIoError = 57;

// Port addresses run from 0 to 65535; a script's 16-bit integer &H8000 and
// above is negative, and means the same address as the unsigned number.
uint16_t portAddress(int16_t portN) { return static_cast<uint16_t>(portN); }

[[noreturn]] void raiseDeviceError(int err, const std::string& device) {
  std::u16string text = platform::CodePage::active().decode(device + " (" + std::strerror(err) + ")");
  if (err == EIO) vbs::raise(kDeviceIoError, u"Device I/O error: " + text);
  vbs::raise(kDeviceUnavailable, u"Port device unavailable: " + text);
}

}  // namespace

constexpr vbs::MemberArray kPortMembers({
    {"GetData", {{ArgKind::Int16}},
     [](HostObject&, Args& a) {
       const std::string device = portDevicePath();
       uint8_t value = 0;
       if (int err = platform::readPortByte(device, portAddress(a.i16(0)), value)) raiseDeviceError(err, device);
       return Value::integer(value);
     }},
    {"PutData", {{ArgKind::Int16}, {ArgKind::Any}},
     [](HostObject&, Args& a) {
       // Converted before the device is touched: 256, -1 or a text that is
       // not a number end here with nothing written.
       const uint8_t value = vbs::toByte(a.any(1));
       const std::string device = portDevicePath();
       if (int err = platform::writePortByte(device, portAddress(a.i16(0)), value)) raiseDeviceError(err, device);
       return Value::boolean(platform::portDeviceUsable(device));
     }},
});

namespace {
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Port", kPortMembers);
}  // namespace

}  // namespace zezo
