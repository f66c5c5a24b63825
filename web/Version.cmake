# Names this build of the page by what it serves, so that a browser that kept an older one takes this one.
set(served index.html page.css page.js manifest.webmanifest duskmoor.js duskmoor.wasm Launcher.movie
           Duskmoor.movie icon-192.png icon-512.png)
set(digests "")
foreach(file IN LISTS served)
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${PAGE}/sw.js worker)
string(REPLACE "@VERSION@" ${version} worker "${worker}")
file(WRITE ${PAGE}/sw.js "${worker}")
