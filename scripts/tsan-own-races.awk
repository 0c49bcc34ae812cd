# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Reads ThreadSanitizer logs (scripts/test.sh, step "video thread sanitizer") and prints the race
# reports whose racing access is made by the video component's own code: the
# innermost frame outside the sanitizer runtime is in src/video. Qt's and FFmpeg's code is not
# instrumented, so accesses inside them (behind their mutexes, which the sanitizer cannot see)
# are not the component's races. Exits non-zero when there is one.
/^WARNING: ThreadSanitizer/ { report = $0; access = 0; own = 0; next }
report != "" { report = report "\n" $0 }
/^  (Previous )?(atomic )?(Write|Read) of size/ { access = 1; next }
access && /^    #[0-9]+ / {
    if ($0 ~ /libtsan\.so/) next
    if ($0 ~ /\/src\/video\//) own = 1
    access = 0
}
/^SUMMARY: ThreadSanitizer/ { if (own) { print report; found = 1 } report = "" }
END { exit found ? 1 : 0 }
