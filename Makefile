# The two set-up commands of the README are `make run` and `make test`; the
# other targets are for development and packaging.
.PHONY: run test build deps bench fuzz install package clean

CMAKE ?= cmake
CTEST ?= ctest
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# The tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_TESTS = tst_evaluator tst_numbertexts tst_filters tst_evaluator_random tst_headless_user \
             tst_plaintext tst_textcheck tst_derivativecheck

deps:
	@sh scripts/install-deps.sh

build: deps
	$(CMAKE) --preset default >/dev/null
	$(CMAKE) --build --preset default -j $(JOBS)

run: build
	./build/default/approx-methods

test: build
	$(CTEST) --preset default -j $(JOBS)
	$(CMAKE) --preset asan >/dev/null
	$(CMAKE) --build --preset asan -j $(JOBS) --target $(ASAN_TESTS)
	$(CTEST) --preset asan -L asan -j $(JOBS)
	sh fuzz/run.sh 30

bench: deps
	WITH_BENCH=1 sh scripts/install-deps.sh
	sh bench/run.sh

fuzz: deps
	sh fuzz/run.sh $(FUZZ_SECONDS)

install: build
	$(CMAKE) --install build/default --prefix $(PREFIX)

package: build
	cd build/default && cpack -G DEB

clean:
	rm -rf build
