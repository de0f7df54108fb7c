#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace benchmark {
class State;
}
class TKXBPFactory;
class TKXDatabase;

// What the catalogue benchmarks share: a temporary embedded master database with the program's schema,
// filled by the benchmark, and the timed search of a filtered list window.
namespace CatalogueBench {

// The filter lines clicked before the search: list name and line text, in order.
using Clicks = QList<QPair<QString, QString>>;

// Opens a fresh master database, fills it, and runs the body with it; skips the state when the database
// cannot be opened.
void withDatabase(benchmark::State &state, const std::function<void(TKXDatabase *)> &fill,
                  const std::function<void(TKXDatabase *)> &body);

// Shows the window through show (the modal runner keeps it open), clicks the filters, enters the search text
// and times one search per iteration, from the search button to the filled tree. Counts the rows shown.
void timeWindowSearch(benchmark::State &state, const std::function<void(TKXDatabase *)> &fill,
                      const std::function<void(TKXBPFactory *)> &show, const Clicks &clicks, const QString &text);

// The program of a benchmark file: an offscreen application around the benchmark runner.
int run(int argc, char **argv);

}
