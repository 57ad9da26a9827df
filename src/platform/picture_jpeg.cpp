// JPEG through the TurboJPEG interface of libjpeg-turbo.
#include <turbojpeg.h>

#include <memory>

#include "platform/picture.h"

namespace platform {

namespace {

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

const unsigned char* data(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string libraryError(const char* what, tjhandle handle) {
  return std::string("Invalid picture: ") + what + ": " + tjGetErrorStr2(handle);
}

struct Header {
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
};

std::string readHeader(tjhandle handle, std::string_view bytes, Header& h) {
  if (tjDecompressHeader3(handle, data(bytes), static_cast<unsigned long>(bytes.size()), &h.width, &h.height,
                          &h.subsampling, &h.colorspace) != 0)
    return libraryError("JPEG header", handle);
  return {};
}

}  // namespace

std::string probeJpeg(std::string_view bytes, PictureInfo& info) {
  Handle handle(tjInitDecompress());
  if (!handle) return "JPEG decoder could not start";
  Header h;
  if (std::string error = readHeader(handle.get(), bytes, h); !error.empty()) return error;
  info = PictureInfo{PictureFormat::Jpeg, h.width, h.height};
  return {};
}

std::string decodeJpeg(std::string_view bytes, const DecodeOptions& options, Bitmap& out) {
  Handle handle(tjInitDecompress());
  if (!handle) return "JPEG decoder could not start";
  Header h;
  if (std::string error = readHeader(handle.get(), bytes, h); !error.empty()) return error;

  // The smallest DCT scale that still gives at least the wanted size.
  tjscalingfactor scale{1, 1};
  if (options.minWidth > 0 || options.minHeight > 0) {
    for (int denom : {8, 4, 2}) {
      tjscalingfactor f{1, denom};
      if (TJSCALED(h.width, f) >= options.minWidth && TJSCALED(h.height, f) >= options.minHeight) {
        scale = f;
        break;
      }
    }
  }
  const int width = TJSCALED(h.width, scale);
  const int height = TJSCALED(h.height, scale);
  const bool cmyk = h.colorspace == TJCS_CMYK || h.colorspace == TJCS_YCCK;
  std::vector<uint8_t> buffer(static_cast<size_t>(width) * height * (cmyk ? 4 : 3));
  // A warning (data cut short, a damaged segment) counts as a failure: a
  // picture with grey bands where its data ended is not what was sent. A
  // progressive file may have at most 500 scans: a few kilobytes of crafted
  // scans could otherwise keep the decoder busy for minutes.
  if (tjDecompress2(handle.get(), data(bytes), static_cast<unsigned long>(bytes.size()), buffer.data(), width, 0,
                    height, cmyk ? TJPF_CMYK : TJPF_RGB, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
    return libraryError("JPEG data", handle.get());
  out.width = width;
  out.height = height;
  if (!cmyk) {
    out.rgb = std::move(buffer);
    return {};
  }
  // CMYK JPEGs are written with inverted values (255 = no ink).
  out.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0, o = 0; i < buffer.size(); i += 4, o += 3) {
    const unsigned k = buffer[i + 3];
    for (int c = 0; c < 3; ++c) out.rgb[o + c] = static_cast<uint8_t>(buffer[i + c] * k / 255);
  }
  return {};
}

namespace {

std::string compress(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride, int pixelFormat,
                     int flags, int quality, std::string& out) {
  out.clear();
  if (!pixels || width <= 0 || height <= 0) return "no picture to write";
  Handle handle(tjInitCompress());
  if (!handle) return std::string(kJpegEncoderUnavailable);
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(handle.get(), pixels, width, stride, height, pixelFormat, &jpeg, &size,
                                 TJSAMP_420, quality, flags);
  std::string error = failed ? tjGetErrorStr2(handle.get()) : "";
  if (!failed) out.assign(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  return error;
}

}  // namespace

std::string encodeJpegBgr(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride, bool bottomUp,
                          int quality, std::string& out) {
  return compress(pixels, width, height, stride, TJPF_BGR, bottomUp ? TJFLAG_BOTTOMUP : 0, quality, out);
}

std::string encodeJpeg(const Bitmap& picture, int quality, std::string& out) {
  return compress(picture.rgb.data(), picture.width, picture.height, picture.width * 3, TJPF_RGB, 0, quality, out);
}

}  // namespace platform
