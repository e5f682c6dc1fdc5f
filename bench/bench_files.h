// The generated exchange files the benchmarks share, written once per process into the
// system's temporary folder (the size in MB comes from RUVODIM_BENCH_MB, default 100).
#pragma once

#include <string>

#include "exchange_generator.h"

// Path of a generated file of the given shape; generated on first use.
const std::string& BenchFile(const char* name, const ExchangeShape& shape);

// The size the loading benchmarks use, in bytes.
long long BenchFileBytes();
