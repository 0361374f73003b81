"""Packs the built web page into a zip with index.html at its root: unpacked into any folder of a
static server, it plays from there. The same page gives the same bytes: the files come in the
order page-files.txt lists them, each with the same time and permissions whatever the build's
clock, time zone and umask.
    python3 scripts/lib/webzip.py WEB_BUILD_DIR ZIP SECONDS_SINCE_1970
"""

import os
import sys
import time
import zipfile


# A zip's clock starts in 1980: an earlier time (a test's 0) is written as its first second.
ZIP_EPOCH = 315532800


def main(build_dir, zip_path, timestamp):
    stamp = time.gmtime(max(int(timestamp), ZIP_EPOCH))[:6]
    with open(os.path.join(build_dir, "page-files.txt"), encoding="utf-8") as listing:
        names = [line.strip() for line in listing if line.strip()]
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as page:
        for name in names:
            entry = zipfile.ZipInfo(name, stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o100644 << 16
            entry.create_system = 3  # Unix, so that unzip takes the permissions
            with open(os.path.join(build_dir, name), "rb") as data:
                page.writestr(entry, data.read())


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
