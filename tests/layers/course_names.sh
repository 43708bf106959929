#!/usr/bin/env bash
# A course is named only in its own folders: src/courses/ (its folder and the list of courses) and
# tests/courses/<course>/. Everything else in src/, tests/, bench/, fuzz/ and tools/ reaches a
# course through the list. The names are read from each course's folder: its folder as a namespace
# or a path, its window names and their C++ ids (windows.h), its record key and its start button's
# face (course.cpp). Words in prose are no names: a course's own words only count quoted, as ids or
# as paths.
set -u
root="$1"
export LC_ALL=C
status=0

for dir in "$root"/src/courses/*/; do
  course=$(basename "$dir")
  # Window ids and names: `inline constexpr ScreenId Id{"name"};`.
  windows=$(grep -hoE "\b[A-Za-z_][A-Za-z0-9_]*[[:space:]]*=?[[:space:]]*\{[[:space:]]*u?\"[^\"]+\"[[:space:]]*\}" \
              "$dir"windows.h 2>/dev/null)
  ids=$(sed -E 's/^([A-Za-z0-9_]+).*/\1/' <<<"$windows" | paste -sd'|')
  # The key and the face: `.key = "key"`, `.face = QT_TRANSLATE_NOOP("Kairo", "FACE")`, or the
  # translated string of a start button written without designators.
  definition=$(tr '\n' ' ' <"$dir"course.cpp 2>/dev/null)
  key=$(grep -oE '\.key[[:space:]]*=[[:space:]]*"[^"]+"' <<<"$definition" | grep -oE '"[^"]+"')
  translated='QT_TRANSLATE_NOOP\([^,]*,[[:space:]]*"[^"]+"'
  face=$(grep -oE "\\bface[[:space:]]*=[[:space:]]*($translated|\"[^\"]+\")|(\\.button[[:space:]]*=|CourseButton[^;{]*)[[:space:]]*\\{[^}]*$translated" \
           <<<"$definition" | grep -oE '"[^"]+"$')
  if [[ -z $ids || -z $key ]] || { [[ -z $face ]] && grep -qE '\.button[[:space:]]*=|CourseButton' <<<"$definition"; }; then
    echo "$course: cannot read its names (window ids in windows.h, key and start button in course.cpp)"
    status=1
    continue
  fi
  quoted=$( (grep -oE '"[^"]+"' <<<"$windows"; echo "$key"; [[ -n $face ]] && echo "$face") | sort -u)

  # Every file outside this course's folders, text only.
  files=()
  while IFS= read -r -d '' file; do files+=("$file"); done < <(
    find "$root/src" "$root/tests" "$root/bench" "$root/fuzz" "$root/tools" \
      \( -path "$root/src/courses" -o -path "$root/tests/courses/$course" \) -prune \
      -o -type f -print0 2>/dev/null)
  ((${#files[@]})) || continue

  hits=$( {
    grep -HnIF -f <(printf '%s\n' "$quoted") -- "${files[@]}"
    grep -HnIE -- "(^|[^A-Za-z0-9_])(($ids)(\$|[^A-Za-z0-9_])|$course::)|(::|courses/)$course(\$|[^A-Za-z0-9_])" \
      "${files[@]}"
  } | sort -u)
  if [[ -n $hits ]]; then
    echo "$course is named outside its folders:"
    echo "$hits"
    status=1
  fi
done
exit $status
