#!/usr/bin/env bash
# Signs an updater program for the update server, for whoever publishes
# updates. The program checks the signature (Ed25519, detached) against the
# public key in its cfg.ini before it installs a downloaded updater.
#
#   scripts/sign-updater.sh new-key KEY.pem        makes a private key (keep it
#                                                  out of every repository) and
#                                                  prints the cfg.ini line
#   scripts/sign-updater.sh public-key KEY.pem     prints the cfg.ini line again
#   scripts/sign-updater.sh sign KEY.pem FILE      writes FILE.sig beside FILE
#
# Publish FILE as /update/AutoUpdate/AutoUpdate.exe and FILE.sig as
# /update/AutoUpdate/AutoUpdate.exe.sig.
set -euo pipefail

usage() {
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

public_key_line() {
  # The public key's DER form ends with its 32 raw bytes.
  printf 'PublicKey=%s\n' "$(openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64 -w0)"
}

[ $# -ge 2 ] || usage
case "$1" in
  new-key)
    [ $# -eq 2 ] || usage
    if [ -e "$2" ]; then
      echo "sign-updater: $2 exists; not replacing a key" >&2
      exit 1
    fi
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    echo "Put this line in the [Update] section of cfg.ini:"
    public_key_line "$2"
    ;;
  public-key)
    [ $# -eq 2 ] || usage
    public_key_line "$2"
    ;;
  sign)
    [ $# -eq 3 ] || usage
    openssl pkeyutl -sign -rawin -inkey "$2" -in "$3" -out "$3.sig"
    ;;
  *)
    usage
    ;;
esac
