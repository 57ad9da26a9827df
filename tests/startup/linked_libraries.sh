#!/usr/bin/env bash
# The program a web server starts for every request links libc alone (and
# the sanitizer runtimes in a sanitizer build): every other library costs
# each request its loading, so it is loaded with dlopen where it is used.
# The math library is left out on x86-64, where the program has its own
# rounding functions (src/platform/math_library.cpp).
set -euo pipefail
zezo=$1
allowed='^(libc\.so\.6|ld-linux-x86-64\.so\.2|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)$'
[ "$(uname -m)" = x86_64 ] || allowed='^(libc\.so\.6|libm\.so\.6|ld-linux.*|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)$'
needed=$(readelf -d "$zezo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "no NEEDED entries read from $zezo"; exit 1; }
extra=$(grep -v -E "$allowed" <<<"$needed" || true)
if [ -n "$extra" ]; then
  echo "$zezo links libraries every request would load: $extra"
  exit 1
fi
echo "$zezo links: $(tr '\n' ' ' <<<"$needed")"
