// The computations behind the members this module contributes to the
// registered objects (tests call them directly).
#pragma once

#include <string>
#include <string_view>

#include "interpreter/object_registry.h"
#include "platform/mail_transfer.h"

namespace zezo {

// The value of the Organization header of every message Email sends.
extern const char16_t* const kOrganization;

// The port and TLS use of a security mode (Email.SSL) for each protocol.
struct MailEndpoint {
  uint16_t port;
  platform::MailSecurity security;
};
MailEndpoint smtpEndpoint(int16_t ssl);
MailEndpoint pop3Endpoint(int16_t ssl);

// The text an Email member returns for a failed transfer: the fixed text of
// the code for the protocol, or description for a code without one, then
// ", Error #" and the code, then CR LF "Server responded: " and the
// server's last line when there is one.
enum class MailProtocol { Smtp, Pop3 };
std::u16string mailErrorText(MailProtocol protocol, int32_t code, std::u16string_view description,
                             std::u16string_view serverResponse);

// Where the mail component object of an Email object (the mailer of the last
// Sending or GetMail) connects; nullptr before either.
const platform::MailServer* emailMailerServer(vbs::HostObject& email);

// text (not empty) with separator added at the end unless it ends in it.
std::u16string withTrailing(std::u16string_view text, char16_t separator);

// Where MakeAvatar draws a W x H picture on its S x S square. mode is
// "fekvo" (wider: fill the height, keep the middle), "allo" (taller: fill
// the width, keep the top), "egyforma" (square) or "kozepre" (typeKep
// "center": the whole picture, centred). 32-bit float arithmetic throughout.
struct AvatarPlacement {
  const char* mode;
  float x, y, width, height;
};
AvatarPlacement avatarPlacement(float pictureWidth, float pictureHeight, int16_t side, std::u16string_view typeKep);

// OptWidth and OptHeight: the other side of a picture scaled to a given
// side, truncated; 0 when the division fails or the result leaves 16 bits.
int16_t proportionalSide(float side, float otherSide, int16_t otherMax);

// NewFile's colour text ("#ff8000", "fff", "") as 0x00BBGGRR; false when the
// text is not hexadecimal.
bool parseBackgroundColour(std::u16string_view text, int32_t& colour);

// The dither tile of a colour 0x00BBGGRR: floor(11 * grey / 255) - 1 with
// grey the mean of red, green and blue, from -1 (darkest) to 10 (white).
int tileOf(int32_t colour);

// The progress text after row y of a W x H dither ("1.01", ..., "100").
std::u16string ditherProgress(int32_t row, int32_t width, int32_t height);

}  // namespace zezo
