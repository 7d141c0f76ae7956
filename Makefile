# The two set-up commands of the README: `make run` and `make test`.
.PHONY: run test build deps bench fuzz clean

CMAKE ?= cmake
CTEST ?= ctest
JOBS ?= $(shell nproc)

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

clean:
	rm -rf build
