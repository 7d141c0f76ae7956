# The two set-up commands of the README are `make run` and `make test`; the
# other targets are for development and packaging.
.PHONY: run test build deps bench fuzz install package clean

CMAKE ?= cmake
CTEST ?= ctest
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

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
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -L asan -j $(JOBS)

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
