// Area-averaging resampler: separable box filter over exact (fractional)
// source spans, first down the columns, then along the row.
#include "platform/resample.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How one target pixel on an axis takes from the source: weights of the
// source pixels first .. first + count - 1, adding up to the part of the
// target pixel that the rectangle covers.
struct Span {
  int32_t target;
  int32_t first;
  uint32_t weightsAt;
  uint32_t count;
};

struct Axis {
  std::vector<Span> spans;
  std::vector<float> weights;
};

Axis buildAxis(int32_t targetSize, int32_t sourceSize, double pos, double len) {
  Axis axis;
  const double end = pos + len;
  const double scale = sourceSize / len;  // source pixels per target pixel
  const int64_t from = std::max<int64_t>(0, static_cast<int64_t>(std::floor(pos)));
  const int64_t to = std::min<int64_t>(targetSize, static_cast<int64_t>(std::ceil(end)));
  for (int64_t i = from; i < to; ++i) {
    const double a = std::max<double>(static_cast<double>(i), pos);
    const double b = std::min<double>(static_cast<double>(i + 1), end);
    if (b <= a) continue;
    const double coverage = b - a;
    const double srcA = (a - pos) * scale, srcB = (b - pos) * scale;
    const int32_t first = std::clamp<int32_t>(static_cast<int32_t>(std::floor(srcA)), 0, sourceSize - 1);
    const int32_t last = std::clamp<int32_t>(static_cast<int32_t>(std::ceil(srcB)) - 1, first, sourceSize - 1);
    Span span{static_cast<int32_t>(i), first, static_cast<uint32_t>(axis.weights.size()),
              static_cast<uint32_t>(last - first + 1)};
    for (int32_t j = first; j <= last; ++j) {
      const double overlap = std::min<double>(j + 1, srcB) - std::max<double>(j, srcA);
      axis.weights.push_back(static_cast<float>(std::max(0.0, overlap) / (srcB - srcA) * coverage));
    }
    axis.spans.push_back(span);
  }
  return axis;
}

}  // namespace

void drawStretched(const Bitmap& source, Bitmap& target, double x, double y, double width, double height) {
  if (source.empty() || target.empty()) return;
  if (!(width > 0) || !(height > 0) || !std::isfinite(x + y + width + height)) return;
  const Axis columns = buildAxis(target.width, source.width, x, width);
  const Axis rows = buildAxis(target.height, source.height, y, height);
  if (columns.spans.empty() || rows.spans.empty()) return;

  // Only the source columns that some target pixel reads are summed.
  const int32_t srcFrom = columns.spans.front().first;
  const int32_t srcTo = columns.spans.back().first + static_cast<int32_t>(columns.spans.back().count);
  std::vector<float> line(static_cast<size_t>(srcTo - srcFrom) * 3);
  for (const Span& row : rows.spans) {
    std::fill(line.begin(), line.end(), 0.0f);
    float rowCoverage = 0;
    for (uint32_t k = 0; k < row.count; ++k) {
      const float w = rows.weights[row.weightsAt + k];
      rowCoverage += w;
      const uint8_t* src = source.pixel(srcFrom, row.first + static_cast<int32_t>(k));
      for (size_t i = 0; i < line.size(); ++i) line[i] += w * src[i];
    }
    uint8_t* dstRow = target.pixel(0, row.target);
    for (const Span& col : columns.spans) {
      float sum[3] = {0, 0, 0};
      float coverage = 0;
      for (uint32_t k = 0; k < col.count; ++k) {
        const float w = columns.weights[col.weightsAt + k];
        coverage += w;
        const float* p = &line[static_cast<size_t>(col.first + static_cast<int32_t>(k) - srcFrom) * 3];
        sum[0] += w * p[0];
        sum[1] += w * p[1];
        sum[2] += w * p[2];
      }
      // What the rectangle leaves uncovered keeps the target's colour.
      const float keep = std::max(0.0f, 1.0f - coverage * rowCoverage);
      uint8_t* dst = dstRow + static_cast<size_t>(col.target) * 3;
      for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<uint8_t>(std::clamp(sum[c] + keep * dst[c] + 0.5f, 0.0f, 255.0f));
    }
  }
}

}  // namespace platform
