#!/usr/bin/env bash
# Brings translations/vyn_<code>.ts up to date with the texts marked in app/ (French sources, one
# context "Vyn"), then says how many are left unfinished per language. With --check it changes
# nothing and fails when a marked text is missing from a file or any translation is unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=/usr/lib/qt6/bin
files=(translations/vyn_*.ts)
if [ "${1:-}" = "--check" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp "${files[@]}" "$scratch/"
  files=("$scratch"/vyn_*.ts)
fi
"$bin/lupdate" app -extensions cpp,h,qml -locations none -no-obsolete -source-language fr -silent -ts "${files[@]}"
status=0
for f in "${files[@]}"; do
  unfinished=$(grep -c 'type="unfinished"' "$f" || true)
  echo "$(basename "$f"): $unfinished unfinished"
  [ "$unfinished" -eq 0 ] || status=1
  if [ "${1:-}" = "--check" ] && ! cmp -s "$f" "translations/$(basename "$f")"; then
    echo "$(basename "$f"): not up to date with the texts of app/ (run scripts/update-translations.sh)"
    status=1
  fi
done
exit $status
