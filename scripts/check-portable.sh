#!/usr/bin/env bash
# The module also builds for the Windows host: POSIX- or glibc-only calls and headers in app/ must sit
# inside a platform conditional (#if/#ifdef naming Q_OS_*, _WIN32, __linux__ or __unix__).
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r -d '' file; do
  awk -v file="$file" '
    function platform(cond) { return cond ~ /Q_OS_|_WIN32|__linux__|__unix__|__APPLE__/ }
    /^[ \t]*#[ \t]*if/ {
      depth++; guard[depth] = platform($0) || (depth > 1 && guard[depth - 1]); next
    }
    /^[ \t]*#[ \t]*endif/ { if (depth > 0) depth--; next }
    /^[ \t]*(\/\/|\*|\/\*)/ { next }
    {
      line = $0; sub(/\/\/.*/, "", line)
      bad = line ~ /(^|[^A-Za-z0-9_.>])(memmem|aligned_alloc|posix_memalign|madvise|mmap|munmap|fsync|fdatasync|umask|getuid|geteuid|fork|strcasecmp|strncasecmp|strndup|strsep|strcasestr|mkstemp|realpath|dlopen)[ \t]*\(/ \
         || line ~ /#[ \t]*include[ \t]*<(unistd|fcntl|dlfcn|pthread|strings|sys\/[a-z_]+)\.h>/
      if (bad && !(depth > 0 && guard[depth])) { printf "%s:%d: %s\n", file, FNR, $0; found = 1 }
    }
    END { exit found ? 1 : 0 }
  ' "$file" || status=1
done < <(find app -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
if [ "$status" -ne 0 ]; then
  echo "check-portable: POSIX- or glibc-only code outside a platform conditional (see above)" >&2
fi
exit "$status"
