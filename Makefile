# The two set-up commands of the README are `make run` and `make test`; the
# other targets are for development and packaging.
.PHONY: run program test build web web-build bench bench-web fuzz install package clean

CMAKE ?= cmake
CTEST ?= ctest
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# The tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_TESTS = tst_evaluator tst_numbertexts tst_filters tst_evaluator_random tst_headless_user \
             tst_plaintext tst_textcheck tst_derivativecheck tst_derive tst_solve \
             tst_theory tst_variants tst_checker tst_wholesolution

# What the program needs, and the program alone: the quickest way to its window.
program:
	@sh scripts/install-deps.sh program
	$(CMAKE) --preset default >/dev/null
	$(CMAKE) --build --preset default -j $(JOBS) --target approx-methods

run: program
	./build/default/approx-methods

# Everything: the program, the tests and what they need.
build:
	@sh scripts/install-deps.sh program tests
	$(CMAKE) --preset default >/dev/null
	$(CMAKE) --build --preset default -j $(JOBS)

# The web edition: the core in WebAssembly and its page, in build/web/site.
# Its tools want Debian's node modules folder (for acorn).
WEB_ENV = NODE_PATH=/usr/share/nodejs
web-build:
	@sh scripts/install-deps.sh web
	$(WEB_ENV) $(CMAKE) --preset web >/dev/null
	$(WEB_ENV) $(CMAKE) --build --preset web -j $(JOBS)

# Builds the page and serves it on 127.0.0.1, printing its address.
WEB_PORT ?= 8034
web: web-build
	node src/web/serve.mjs build/web/site $(WEB_PORT)

# The core is also built and tested with clang, warnings as errors; the web
# edition's core is compared with the native one, and its page is tested in
# chromium.
test: build web-build
	$(CTEST) --preset default -j $(JOBS)
	$(CMAKE) --preset asan >/dev/null
	$(CMAKE) --build --preset asan -j $(JOBS) --target $(ASAN_TESTS)
	$(CTEST) --preset asan -L asan -j $(JOBS)
	$(CMAKE) --preset clang >/dev/null
	$(CMAKE) --build --preset clang -j $(JOBS)
	$(CTEST) --preset clang -j $(JOBS)
	$(WEB_ENV) $(CTEST) --preset web
	sh fuzz/run.sh 30

bench:
	@sh scripts/install-deps.sh program bench
	sh bench/run.sh

# The web edition's sizes, load time and solve times beside the native core's.
bench-web: web-build
	@sh scripts/install-deps.sh program bench
	$(CMAKE) --preset bench >/dev/null
	$(CMAKE) --build --preset bench -j $(JOBS) --target bench_web_solve
	node bench/web.mjs

fuzz:
	@sh scripts/install-deps.sh program tests
	sh fuzz/run.sh $(FUZZ_SECONDS)

install: program
	$(CMAKE) --install build/default --prefix $(PREFIX)

# The package tools come with the tests' packages.
package: build
	cd build/default && cpack -G DEB

clean:
	rm -rf build
