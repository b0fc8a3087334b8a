#!/usr/bin/env python3
"""Makes a program's single page: the page's shell with the program's script
and its WebAssembly inside, the WebAssembly deflated and unpacked by the page
itself, so that one file opens from a disk, a USB stick or any web server.

usage: make-page.py shell.html program.js program.wasm page.html [icon.png]

The icon, when given, is the page's, inside it as the rest.
"""
import base64
import re
import shutil
import subprocess
import sys
import zlib

# Unpacks raw deflate (RFC 1951) of a known size: the few lines a browser
# without DecompressionStream, or one that would make loading wait on a
# promise, needs to open the page at once.
INFLATE = r"""
function inflate(src, size) {
  var out = new Uint8Array(size), pos = 0, bit = 0, len = 0;
  function bits(n) {
    var v = 0;
    for (var i = 0; i < n; i++) {
      v |= ((src[pos] >> bit) & 1) << i;
      if (++bit === 8) { bit = 0; pos++; }
    }
    return v;
  }
  function table(lengths) {
    var counts = new Uint16Array(16), symbols = new Uint16Array(lengths.length), offs = new Uint16Array(16), i;
    for (i = 0; i < lengths.length; i++) counts[lengths[i]]++;
    counts[0] = 0;
    for (i = 1; i < 16; i++) offs[i] = offs[i - 1] + counts[i - 1];
    for (i = 0; i < lengths.length; i++) if (lengths[i]) symbols[offs[lengths[i]]++] = i;
    return { counts: counts, symbols: symbols };
  }
  function decode(t) {
    var code = 0, first = 0, index = 0;
    for (var l = 1; l < 16; l++) {
      code |= bits(1);
      var c = t.counts[l];
      if (code - c < first) return t.symbols[index + (code - first)];
      index += c; first = (first + c) << 1; code <<= 1;
    }
    throw new Error('inflate: bad code');
  }
  var LBASE = [3,4,5,6,7,8,9,10,11,13,15,17,19,23,27,31,35,43,51,59,67,83,99,115,131,163,195,227,258];
  var LEXT = [0,0,0,0,0,0,0,0,1,1,1,1,2,2,2,2,3,3,3,3,4,4,4,4,5,5,5,5,0];
  var DBASE = [1,2,3,4,5,7,9,13,17,25,33,49,65,97,129,193,257,385,513,769,1025,1537,2049,3073,4097,6145,8193,12289,16385,24577];
  var DEXT = [0,0,0,0,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10,11,11,12,12,13,13];
  var ORDER = [16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,1,15];
  var last, i;
  do {
    last = bits(1);
    var type = bits(2), lit, dist;
    if (type === 0) {
      if (bit) { bit = 0; pos++; }
      var n = src[pos] | (src[pos + 1] << 8);
      pos += 4;
      out.set(src.subarray(pos, pos + n), len);
      len += n; pos += n;
      continue;
    }
    if (type === 1) {
      var fixed = new Uint8Array(288 + 30);
      for (i = 0; i < 288; i++) fixed[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      for (i = 288; i < 318; i++) fixed[i] = 5;
      lit = table(fixed.subarray(0, 288)); dist = table(fixed.subarray(288));
    } else if (type === 2) {
      var hlit = bits(5) + 257, hdist = bits(5) + 1, hclen = bits(4) + 4, cl = new Uint8Array(19);
      for (i = 0; i < hclen; i++) cl[ORDER[i]] = bits(3);
      var ct = table(cl), lengths = new Uint8Array(hlit + hdist);
      for (i = 0; i < hlit + hdist;) {
        var sym = decode(ct);
        if (sym < 16) { lengths[i++] = sym; continue; }
        var value = 0, rep;
        if (sym === 16) { value = lengths[i - 1]; rep = 3 + bits(2); }
        else if (sym === 17) rep = 3 + bits(3);
        else rep = 11 + bits(7);
        while (rep--) lengths[i++] = value;
      }
      lit = table(lengths.subarray(0, hlit)); dist = table(lengths.subarray(hlit));
    } else {
      throw new Error('inflate: bad block');
    }
    for (;;) {
      var s = decode(lit);
      if (s < 256) { out[len++] = s; continue; }
      if (s === 256) break;
      s -= 257;
      var length = LBASE[s] + bits(LEXT[s]), ds = decode(dist), d = DBASE[ds] + bits(DEXT[ds]);
      for (var k = 0; k < length; k++, len++) out[len] = out[len - d];
    }
  } while (!last);
  return out;
}
"""


def Deflated(path, data):
    """Raw deflate, no header nor checksum: by zopfli where it is installed
    (a twentieth smaller), else by zlib."""
    zopfli = shutil.which("zopfli")
    if zopfli:
        return subprocess.run([zopfli, "--deflate", "-c", path], check=True, stdout=subprocess.PIPE).stdout
    return zlib.compress(data, 9)[2:-4]


def Compact(style):
    """The style sheet without the spaces it does not need."""
    style = re.sub(r"\s+", " ", style)
    return re.sub(r" ?([{};:,>]) ?", r"\1", style).replace(";}", "}").strip()

# Said on the page when the program cannot start: a browser without
# WebAssembly, or one whose policy forbids it here, would leave it blank.
# (Once a window is shown, a later error is not this one.)
STOPPED = r"""
var stoppedSaid = false;
function stopped() {
  if (stoppedSaid || document.querySelector('.form') !== null) return;
  stoppedSaid = true;
  var p = document.createElement('p');
  p.className = 'loading';
  p.setAttribute('role', 'alert');
  p.textContent = 'Cette page a besoin de WebAssembly, que ce navigateur n\u2019a pas ou ne permet pas ici. '
    + 'Ouvrez-la dans un navigateur r\u00e9cent (Firefox, Chrome, Edge, Safari), ou demandez \u00e0 qui g\u00e8re '
    + 'cet ordinateur d\u2019autoriser WebAssembly.';
  document.body.appendChild(p);
}
window.addEventListener('error', stopped);
window.addEventListener('unhandledrejection', stopped);
if (typeof WebAssembly !== 'object') stopped();
""".strip()


def main(shell_path, script_path, wasm_path, page_path, icon_path=None):
    shell = open(shell_path, encoding="utf-8").read()
    script = open(script_path, encoding="utf-8").read()
    wasm = open(wasm_path, "rb").read()
    packed = Deflated(wasm_path, wasm)
    data = base64.b64encode(packed).decode("ascii")
    inflate = "\n".join(line.strip() for line in INFLATE.strip().splitlines())
    loader = (
        inflate + "\n"
        + STOPPED + "\n"
        + "var Module = { wasmBinary: inflate(Uint8Array.from(atob('%s'), function (c) { return c.charCodeAt(0); }), %d) };\n"
        % (data, len(wasm))
    )
    whole = loader + script
    if "</script" in whole.lower():
        sys.exit("make-page.py: the script holds </script, which would end it early")
    if shell.count("{{{ SCRIPT }}}") != 1:
        sys.exit("make-page.py: the shell must hold {{{ SCRIPT }}} once")
    page = shell.replace("{{{ SCRIPT }}}", "<script>\n" + whole + "</script>")
    page = re.sub(r"(?s)(<style>)(.*?)(</style>)", lambda m: m.group(1) + Compact(m.group(2)) + m.group(3), page)
    if icon_path:
        if page.count("</head>") != 1:
            sys.exit("make-page.py: the shell must hold </head> once")
        icon = base64.b64encode(open(icon_path, "rb").read()).decode("ascii")
        page = page.replace("</head>", '<link rel="icon" type="image/png" href="data:image/png;base64,%s">\n</head>' % icon)
    with open(page_path, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
