#!/usr/bin/env bash
# The same acquisitions through every road to a JV-Link, compared byte for
# byte: the Linux tool on the stored-data service (the reference),
# palisandro.exe on the same service under Wine, palisandro.exe through COM
# and the stand-in server, and the Linux tool through the Wine bridge and the
# stand-in server. The Data folder, the settings file, the error entries and
# what the tool prints must be the same on every road, for a clean run and
# for every kind of injected fault.
#
# usage: compare-acquisitions.sh LINUX_BIN WINDOWS_BIN   (WINEPREFIX set up)
set -euo pipefail
linux_bin=$(readlink -f "$1")
win_bin=$(readlink -f "$2")
wine=/usr/lib/wine/wine64
standin=Palisandro.StoredJVLink
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "work folder: $work" || trap 'rm -rf "$work"' EXIT

winpath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# The service keeps a download cache, so every road gets its own copy.
service="$work/service"
"$linux_bin/jvlink-sample" --out "$service" --first-day 2011-05-21 --days 4 --seed 11 >/dev/null
race_key=$(ls "$service/realtime/0B41" | head -n 5 | tail -n 1 | cut -c1-16)

roads=(linux-direct windows-direct windows-com linux-bridge)

# run ROAD APPDIR FAULTS ARGS... : one tool run on the service copy beside
# APPDIR (APPDIR.service), its standard output kept.
run() {
  local road=$1 app=$2 faults=$3
  shift 3
  local status=0 service="$app.service"
  local service_win
  service_win=$(winpath "$service")
  case "$road" in
    linux-direct)
      PALISANDRO_JV_FAULTS="$faults" "$linux_bin/palisandro" --app-dir "$app" \
        --service "$service" "$@" >>"$app/out.txt" 2>>"$app/err.txt" || status=$? ;;
    windows-direct)
      PALISANDRO_JV_FAULTS="$faults" "$wine" "$win_bin/palisandro.exe" --app-dir "$(winpath "$app")" \
        --service "$service_win" "$@" >>"$app/out.txt" 2>>"$app/err.txt" || status=$? ;;
    windows-com)
      PALISANDRO_JV_FAULTS="$faults" PALISANDRO_JVLINK_DIR="$service_win" \
        "$wine" "$win_bin/palisandro.exe" --app-dir "$(winpath "$app")" \
        --jvlink "com:$standin" "$@" >>"$app/out.txt" 2>>"$app/err.txt" || status=$? ;;
    linux-bridge)
      PALISANDRO_JV_FAULTS="$faults" PALISANDRO_JVLINK_DIR="$service_win" \
        PALISANDRO_JVLINK_BRIDGE="$win_bin/jvlink-bridge.exe" \
        "$linux_bin/palisandro" --app-dir "$app" --jvlink "wine:$standin" "$@" \
        >>"$app/out.txt" 2>>"$app/err.txt" || status=$? ;;
  esac
  echo "exit $status" >>"$app/out.txt"
}

error_marker=$(printf '【エラー】' | iconv -f UTF-8 -t CP932)

# What must agree between roads: the printed texts (Windows ends lines with
# CR LF on its console), the error entries without their times, the Data
# folder and the settings file.
summarise() {
  local app=$1
  tr -d '\r' <"$app/out.txt" >"$app/summary-out.txt"
  if [ -f "$app/ErrorLog.txt" ]; then
    LC_ALL=C grep -a -F "$error_marker" "$app/ErrorLog.txt" |
      LC_ALL=C sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}//' >"$app/summary-errors.txt" || true
  fi
}

compare() {  # compare CASE REFERENCE_APP OTHER_APP ROAD [errors-may-add]
  local case_name=$1 reference=$2 other=$3 road=$4 errors=${5:-same}
  summarise "$reference"
  summarise "$other"
  local failed=0
  diff -u "$reference/summary-out.txt" "$other/summary-out.txt" || { echo "printed texts differ"; failed=1; }
  if [ "$errors" = same ]; then
    diff -u "$reference/summary-errors.txt" "$other/summary-errors.txt" ||
      { echo "error entries differ"; failed=1; }
  else  # the reference's entries, in order, among the other's
    { LC_ALL=C grep -a -F -x -f "$reference/summary-errors.txt" "$other/summary-errors.txt" || true; } |
      diff -u "$reference/summary-errors.txt" - || { echo "error entries differ"; failed=1; }
  fi
  diff -r "$reference/Data" "$other/Data" || { echo "stored files differ"; failed=1; }
  cmp -s "$reference/Vantelscope2.ini" "$other/Vantelscope2.ini" ||
    { [ ! -f "$reference/Vantelscope2.ini" ] && [ ! -f "$other/Vantelscope2.ini" ]; } ||
    { echo "Vantelscope2.ini differs"; failed=1; }
  if [ "$failed" -ne 0 ]; then
    echo "FAILED: $case_name on $road differs from the Linux tool (stderr follows)"
    cat "$other/err.txt"
    exit 1
  fi
  echo "ok: $case_name: $road"
}

# start_from APPDIR [EARLIER_APPDIR]: an empty application folder on a fresh
# service, or a copy of an earlier one with its service as it was left.
start_from() {
  local app=$1 earlier=${2:-}
  mkdir -p "$app"
  if [ -n "$earlier" ]; then
    cp -a "$earlier/." "$app/"
    cp -a "$earlier.service" "$app.service"
    rm -f "$app/out.txt" "$app/err.txt"
  else
    cp -a "$service" "$app.service"
  fi
}

# check CASE FAULTS STARTING_APP_OR_EMPTY ARGS... : every road from the same start.
check() {
  local case_name=$1 faults=$2 start=$3
  shift 3
  for road in "${roads[@]}"; do
    local app="$work/$case_name/$road"
    start_from "$app" "${start:+$start/$road}"
    run "$road" "$app" "$faults" "$@"
  done
  for road in "${roads[@]:1}"; do
    compare "$case_name" "$work/$case_name/linux-direct" "$work/$case_name/$road" "$road"
  done
  # A fault that never fired would make the comparison prove nothing.
  if [ -n "$faults" ] && ! grep -q 'エラー' "$work/$case_name/linux-direct/summary-out.txt"; then
    echo "FAILED: the fault $faults of $case_name never fired"
    exit 1
  fi
}

# A clean season: set-up from a date, a bulk day, results of a day.
check setup "" "" fetch setup --from 2011-05-01
check bulk "" "$work/setup" --yes fetch bulk --day 2011-05-29
check results "" "$work/bulk" fetch results --day 2011-05-29

# Every kind of fault the service can inject, through every road.
check fault-open "JVOpen=-504" "" fetch setup --from 2011-05-01
check fault-status "JVStatus=-502@from:3" "" fetch setup --from 2011-05-01
check fault-read-setup "JVRead=-402@record:700" "" fetch setup --from 2011-05-01
check fault-read-bulk "JVRead=-402@record:40" "$work/setup" --yes fetch bulk --day 2011-05-29
check fault-rtopen "JVRTOpen=-504@key:$race_key" "$work/setup" --yes fetch bulk --day 2011-05-29

# A control that raises a COM exception in the middle of a read loop: the
# same texts and files as the control's own internal error at that record.
exception_case() {
  local app_com="$work/exception/windows-com" app_ref="$work/exception/linux-direct"
  start_from "$app_com" "$work/setup/windows-com"
  start_from "$app_ref" "$work/setup/linux-direct"
  PALISANDRO_STANDIN_EXCEPTION="JVRead:40" run windows-com "$app_com" "" --yes fetch bulk --day 2011-05-29
  run linux-direct "$app_ref" "JVRead=-401@record:40" --yes fetch bulk --day 2011-05-29
  # The COM road adds its worded report of the exception to the error log.
  compare exception "$app_ref" "$app_com" windows-com errors-may-add
  grep -q "JVRead" "$app_com/err.txt" || { echo "FAILED: the COM exception was not worded"; exit 1; }
}
exception_case
