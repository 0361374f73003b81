# shellcheck shell=bash
# How a second build runs that must give the same bytes as the first: in another folder (the
# caller's choice), 13 hours later on the clock, with another umask, locale and time zone.
# Sourced by the scripts that build twice.
#     source scripts/lib/reproduce.sh

# The command prefix, as a string for a shell in another system (a chroot) to run: the second
# build's environment, umask and clock before "$0" "$@".
REPRODUCE_PREFIX="LANG=fr_CH.UTF-8 LC_ALL=fr_CH.UTF-8 TZ=NCT-14 \
bash -c 'umask 0002 && exec faketime -f +13h \"\$0\" \"\$@\"'"

# reproduce_later COMMAND...: runs COMMAND here as the second build runs.
reproduce_later() {
    eval "$REPRODUCE_PREFIX" '"$@"'
}
