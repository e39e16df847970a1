runner-tape 1
h seed 3
h width 540
h height 960
h content 1f4ab08594e0c818
h start 1798500000
h store-text:SaveOldDay 29;12;2026
h store-number:SaveVersionCode 1
f 0 0x1.1111111111111p-6 0
f 1 0x1.1111111111111p-6 2 0 1 0x0p+0 0x0p+0 0 1 1 0x0p+0 0x0p+0 0
f 2 0x1.1111111111111p-6 1 2 0 0x1.0ep+8 0x1.ep+8 0
