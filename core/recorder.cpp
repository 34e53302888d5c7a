// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The log, the replies and the readable trace of the stand-in core.
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "record.h"

namespace zvcore {

const std::vector<std::pair<double, double>> probe_points = {
    {0.0, 0.0}, {1.0, 1.0}, {-0.5, 2.25}, {1.5, 0.5}};
const std::vector<double> map_points_x = {10.0, 20.0, 30.0};
const std::vector<double> map_points_y = {-1.0, -2.0, -3.0};

namespace {

// The coordinates of one of the core's own transforms (zvtr1, zvtr2f,
// zvtr2), rebuilt from what was recorded of them.
struct RecordedGrid {
    ZvCoordGrid grid{};
    ZvCoordGrid2 grid2{};
    std::vector<const double *> x_rows;
    std::vector<const double *> y_rows;
};

// A call to draw, and then to log.  One received while another is being
// drawn is drawn after it, when it has returned: the coordinates its
// transform reads belong to its caller, who may have freed them, so it is
// drawn from grids rebuilt from its record, and the addresses it came with
// are put back before it is logged.
struct Pending {
    unsigned long long serial;
    Call call;
    std::vector<std::pair<std::size_t, const void *>> replaced_data;  // argument, address
    std::vector<std::unique_ptr<RecordedGrid>> grids;
};

struct State {
    // A ring once full: the oldest call is at log_start, and received calls
    // replace it.  Readers see it in order (ordered_log).
    std::vector<Call> log;
    std::size_t log_start = 0;
    unsigned long long received = 0;  // calls logged since the program started
    bool drawing = false;
    std::deque<Pending> waiting;
    std::map<std::string, std::vector<double>> outputs;
    std::map<std::string, std::string> texts;
    std::map<std::string, double> results;
    int grid_grants = 0;  // allocations provided before the refusals start
    int grid_refusals = 0;
    Registered registered;
    int busy = 0;
    std::FILE *trace = nullptr;
    bool trace_opened = false;
    bool raw_addresses = false;  // ZEVRIX_TRACE_ADDRESSES=raw
    // Each address the trace has shown and its label, in order of first appearance.
    std::map<const void *, std::size_t> address_labels;
    bool stream_open = false;  // between zvinit (or zvstart) and zvend
    bool reported_drawing_before_init = false;
};

State &state() {
    static State the_state;
    return the_state;
}

const std::vector<double> no_replies;

// At most this many elements of an array are shown in the trace, and of a
// matrix this many rows of this many values each: enough to recognise the
// data, not all of it.
constexpr std::size_t trace_elements = 8;
constexpr std::size_t trace_matrix_rows = 4;
constexpr std::size_t trace_row_elements = 4;

void trace_number(std::string &line, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    line += buffer;
}

// An address is shown by its label, @1, @2, ... in order of first
// appearance, the same address keeping its label for the run, so that two
// runs of one program give the same trace; ZEVRIX_TRACE_ADDRESSES=raw shows
// the address itself.  A matrix the core frees loses its label (see
// trace_call): whether the allocator hands its block out again is not the
// same from run to run.
void trace_address(std::string &line, const void *where) {
    if (where == nullptr) {
        line += "null";
        return;
    }
    State &s = state();
    if (s.raw_addresses) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "@%" PRIxPTR, reinterpret_cast<std::uintptr_t>(where));
        line += buffer;
        return;
    }
    const auto label = s.address_labels.emplace(where, s.address_labels.size() + 1).first->second;
    line += '@' + std::to_string(label);
}

// The first limit elements, then how many there are in all.
template <typename Element, typename Show>
void trace_list(std::string &line, const std::vector<Element> &elements, std::size_t limit,
                Show show) {
    line += '[';
    for (std::size_t i = 0; i < elements.size() && i < limit; ++i) {
        if (i > 0) line += ", ";
        show(elements[i]);
    }
    if (elements.size() > limit) {
        line += ", ... (" + std::to_string(elements.size()) + ")";
    }
    line += ']';
}

void trace_matrix(std::string &line, const std::vector<std::vector<double>> &rows) {
    trace_list(line, rows, trace_matrix_rows, [&](const std::vector<double> &row) {
        trace_list(line, row, trace_row_elements, [&](double v) { trace_number(line, v); });
    });
}

// A transform is shown by its image of the probe points: (x, y)->(tx, ty).
void trace_image(std::string &line, const std::vector<double> &probes) {
    line += '[';
    for (std::size_t k = 0; k < probe_points.size() && 2 * k + 1 < probes.size(); ++k) {
        if (k > 0) line += ", ";
        line += '(';
        trace_number(line, probe_points[k].first);
        line += ", ";
        trace_number(line, probe_points[k].second);
        line += ")->(";
        trace_number(line, probes[2 * k]);
        line += ", ";
        trace_number(line, probes[2 * k + 1]);
        line += ')';
    }
    line += ']';
}

void trace_value(std::string &line, const Value &value) {
    const bool null = value.address == nullptr;
    switch (value.kind) {
        case Value::Kind::Integer:
            line += std::to_string(value.integer);
            return;
        case Value::Kind::Real:
            trace_number(line, value.real);
            return;
        case Value::Kind::Address:
            // The data of an evaluator the core does not know: the values it read.
            if (!value.rows.empty())
                trace_matrix(line, value.rows);
            else
                trace_address(line, value.address);
            return;
        case Value::Kind::Text:
            if (null)
                line += "null";
            else
                line += '"' + value.text + '"';
            return;
        case Value::Kind::Reals:
            if (null)
                line += "null";
            else
                trace_list(line, value.reals, trace_elements,
                           [&](double v) { trace_number(line, v); });
            return;
        case Value::Kind::Integers:
            if (null)
                line += "null";
            else
                trace_list(line, value.integers, trace_elements,
                           [&](long long v) { line += std::to_string(v); });
            return;
        case Value::Kind::Matrix:
            if (null)
                line += "null";
            else
                trace_matrix(line, value.rows);
            return;
        case Value::Kind::Texts:
            if (null)
                line += "null";
            else
                trace_list(line, value.texts, trace_elements,
                           [&](const std::string &t) { line += '"' + t + '"'; });
            return;
        case Value::Kind::Function:
            if (null) {
                line += "null";
            } else if (!value.probes.empty()) {
                line += value.function.empty() ? "transform" : value.function;
                trace_image(line, value.probes);
            } else if (!value.function.empty()) {
                line += value.function;
            } else {
                line += "function";
                trace_address(line, value.address);
            }
            return;
        case Value::Kind::Record:
            line += '{';
            for (std::size_t i = 0; i < value.fields.size(); ++i) {
                if (i > 0) line += ", ";
                // The data of an evaluator: the values read through it stand
                // for the address of the data they were read from.
                if (i == 0 && !value.rows.empty())
                    trace_matrix(line, value.rows);
                else
                    trace_value(line, value.fields[i]);
            }
            line += '}';
            return;
    }
}

// The trace file is opened at the first call and replaced by each run.  A
// path that cannot be opened is reported once; the program goes on without
// a trace.
std::FILE *trace_stream() {
    State &s = state();
    if (!s.trace_opened) {
        s.trace_opened = true;
        const char *target = std::getenv("ZEVRIX_TRACE");
        const char *addresses = std::getenv("ZEVRIX_TRACE_ADDRESSES");
        s.raw_addresses = addresses != nullptr && std::strcmp(addresses, "raw") == 0;
        if (target != nullptr && std::strcmp(target, "-") == 0) {
            s.trace = stderr;
        } else if (target != nullptr && *target != '\0') {
            s.trace = std::fopen(target, "w");
            if (s.trace == nullptr) {
                std::fprintf(stderr, "ZEVRIX_TRACE: cannot open %s (%s): no trace is written\n",
                             target, std::strerror(errno));
            }
        }
    }
    return s.trace;
}

// The parameter names of each entry point, as core.h declares them.
const std::vector<std::string> &parameter_names(const std::string &name) {
    static const std::map<std::string, std::vector<std::string>> names = {
#include "parameter_names.inc"
    };
    static const std::vector<std::string> none;
    const auto found = names.find(name);
    return found == names.end() ? none : found->second;
}

// One line per call, each argument under its name: c_zvline(n=3, x=[...], y=[...]).
void trace_call(const Call &call, const std::vector<std::string> &names) {
    std::FILE *stream = trace_stream();
    if (stream == nullptr) return;
    std::string line = call.name + '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) line += ", ";
        line += names[i] + '=';
        trace_value(line, call.args[i]);
    }
    line += ')';
    if (call.result.kind != Value::Kind::Address || call.result.address != nullptr) {
        line += " -> ";
        trace_value(line, call.result);
    }
    line += '\n';
    // A trace that cannot be written (a full disk, /dev/full) is reported
    // once, and no more is written.
    if (std::fputs(line.c_str(), stream) < 0 || std::fflush(stream) != 0) {
        std::fprintf(stderr, "ZEVRIX_TRACE: write failed (%s): the trace stops here\n",
                     std::strerror(errno));
        if (stream != stderr) std::fclose(stream);
        state().trace = nullptr;
    }
    if (call.name == "zvFree2dGrid") state().address_labels.erase(call.args.at(0).address);
}

// The entry points that draw: a sound core draws them only on a stream that
// zvinit or zvstart has opened.
bool draws(const std::string &name) {
    static const std::set<std::string> drawing = {
        "c_zvadv",    "c_zvarc",     "c_zvaxes",      "c_zvbin",     "c_zvbop",      "c_zvbox",
        "c_zvbox3",   "c_zvclear",   "c_zvcolorbar",  "c_zvenv",     "c_zvenv0",     "c_zveop",
        "c_zverrx",   "c_zverry",    "c_zvfill",      "c_zvfill3",   "c_zvgradient", "c_zvhist",
        "c_zvimage",  "c_zvimagefr", "c_zvjoin",      "c_zvlab",     "c_zvlegend",   "c_zvline",
        "c_zvline3",  "c_zvmap",     "c_zvmeridians", "c_zvmtex",    "c_zvmtex3",    "c_zvot3dc",
        "c_zvpath",   "c_zvpoin",    "c_zvpoin3",     "c_zvpoly3",   "c_zvptex",     "c_zvptex3",
        "c_zvshade",  "c_zvshades",  "c_zvstring",    "c_zvstring3", "c_zvstripa",   "c_zvstripc",
        "c_zvsurf3d", "c_zvsym",     "c_zvw3d",       "zvfcont",     "zvfvect",
    };
    return drawing.count(name) > 0;
}

// Follows the stream through the calls and reports, once per program, the
// first call that draws while none is open: such a program gets no picture.
void follow_stream(State &s, const std::string &name) {
    if (name == "c_zvinit" || name == "c_zvstart") {
        s.stream_open = true;
    } else if (name == "c_zvend" || name == "c_zvend1") {
        s.stream_open = false;
    } else if (!s.stream_open && !s.reported_drawing_before_init && draws(name)) {
        s.reported_drawing_before_init = true;
        const std::string operation = name.rfind("c_", 0) == 0 ? name.substr(2) : name;
        report(operation + ": called before zvinit, so nothing is drawn");
    }
}

}  // namespace

void report(const std::string &message) {
    const std::size_t end = message.find_last_not_of('\n');
    const std::string line = end == std::string::npos ? std::string() : message.substr(0, end + 1);
    std::fprintf(stderr, "zevrix: %s\n", line.c_str());
    std::fflush(stderr);
}

Busy::Busy() { ++state().busy; }
Busy::~Busy() { --state().busy; }

Registered &registered() { return state().registered; }

namespace {

// The core's own transforms and evaluator: when the core calls them while
// it is busy (probing a transform, reading a grid, drawing), that is its own
// work, not a call the program made.
bool own_work(const char *name) {
    static const std::set<std::string> helpers = {"zvtr0", "zvtr1", "zvtr2", "zvtr2f",
                                                  "zvf2evalr"};
    return helpers.count(name) > 0;
}

// Logs a call in the order received and returns its serial.  The log holds
// the name until the call has been drawn: what is drawn is never a
// reference into the log, which moves as calls arrive.
unsigned long long log_received(State &s, const std::string &name) {
    if (s.log.size() < log_limit) {
        s.log.push_back(Call{name, {}, Value()});
    } else {
        s.log[s.log_start] = Call{name, {}, Value()};
        s.log_start = (s.log_start + 1) % log_limit;
    }
    return s.received++;
}

// The log entry of the call with that serial, or null once it has left the
// log (replaced by newer calls, or cleared).
Call *logged(State &s, unsigned long long serial) {
    const unsigned long long oldest = s.received - s.log.size();
    if (serial < oldest || serial >= s.received) return nullptr;
    const auto offset = static_cast<std::size_t>(serial - oldest);
    return &s.log[(s.log_start + offset) % s.log.size()];
}

const double *reals_or_null(const Value &value) {
    return value.address == nullptr ? nullptr : value.reals.data();
}

// Points the data of each of the core's own transforms in the call at a
// grid rebuilt from the record of that data (transform_data_of).
void rebuild_grids(Pending &pending) {
    std::vector<Value> &args = pending.call.args;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string &transform = args[i].function;
        Value &data = args[i + 1];
        if (args[i].kind != Value::Kind::Function || data.kind != Value::Kind::Record ||
            data.fields.size() != 4)
            continue;
        auto rebuilt = std::make_unique<RecordedGrid>();
        const int nx = static_cast<int>(data.fields[2].integer);
        const int ny = static_cast<int>(data.fields[3].integer);
        const void *points_at = nullptr;
        if (transform == "zvtr1" || transform == "zvtr2f") {
            rebuilt->grid = {reals_or_null(data.fields[0]), reals_or_null(data.fields[1]), nullptr,
                             nx, ny};
            points_at = &rebuilt->grid;
        } else if (transform == "zvtr2") {
            for (const auto &row : data.fields[0].rows) rebuilt->x_rows.push_back(row.data());
            for (const auto &row : data.fields[1].rows) rebuilt->y_rows.push_back(row.data());
            rebuilt->grid2 = {data.fields[0].address == nullptr ? nullptr : rebuilt->x_rows.data(),
                              data.fields[1].address == nullptr ? nullptr : rebuilt->y_rows.data(),
                              nullptr, nx, ny};
            points_at = &rebuilt->grid2;
        } else {
            continue;
        }
        pending.replaced_data.emplace_back(i + 1, data.address);
        data.address = points_at;
        pending.grids.push_back(std::move(rebuilt));
    }
}

void draw_and_log(State &s, Pending &pending) {
    {
        Busy drawing;
        draw(pending.call);
    }
    for (const auto &[argument, address] : pending.replaced_data)
        pending.call.args[argument].address = address;
    if (Call *entry = logged(s, pending.serial)) *entry = std::move(pending.call);
}

std::vector<Call> &ordered_log() {
    State &s = state();
    std::rotate(s.log.begin(), s.log.begin() + static_cast<std::ptrdiff_t>(s.log_start),
                s.log.end());
    s.log_start = 0;
    return s.log;
}

}  // namespace

void record(const char *name, std::vector<Value> args, Value result) {
    State &s = state();
    if (s.busy > 0 && own_work(name)) return;
    // Every entry point records one value per parameter of its declaration.
    const std::vector<std::string> &names = parameter_names(name);
    if (names.size() != args.size()) {
        std::fprintf(stderr, "stand-in core: %s recorded %zu arguments, core.h declares %zu\n",
                     name, args.size(), names.size());
        std::abort();
    }
    Call call{name, std::move(args), std::move(result)};
    trace_call(call, names);
    follow_stream(s, call.name);
    Pending received{log_received(s, call.name), std::move(call), {}, {}};
    // A call made from a procedure the renderer is calling back waits until
    // the drawing in progress ends, and the calls that waited are then
    // drawn in the order they came.
    if (s.drawing) {
        rebuild_grids(received);
        s.waiting.push_back(std::move(received));
        return;
    }
    s.drawing = true;
    draw_and_log(s, received);
    while (!s.waiting.empty()) {
        Pending next = std::move(s.waiting.front());
        s.waiting.pop_front();
        draw_and_log(s, next);
    }
    s.drawing = false;
}

const std::vector<double> &replies(const char *name) {
    const auto &outputs = state().outputs;
    const auto found = outputs.find(name);
    return found == outputs.end() ? no_replies : found->second;
}

std::vector<double> outputs(const char *name, std::size_t count) {
    std::vector<double> values = replies(name);
    for (std::size_t i = values.size(); i < count; ++i) {
        values.push_back(static_cast<double>(i + 1));
    }
    return values;
}

std::string reply_text(const char *name, const char *fallback) {
    const auto &texts = state().texts;
    const auto found = texts.find(name);
    return found == texts.end() ? std::string(fallback) : found->second;
}

double reply_result(const char *name) {
    const auto &results = state().results;
    const auto found = results.find(name);
    return found == results.end() ? 0.0 : found->second;
}

bool grid_allocation_refused() {
    State &s = state();
    if (s.grid_refusals <= 0) return false;
    if (s.grid_grants > 0) {
        --s.grid_grants;
        return false;
    }
    --s.grid_refusals;
    return true;
}

const std::vector<Call> &calls() { return ordered_log(); }

void clear() {
    State &s = state();
    s.log.clear();
    s.log_start = 0;
    s.outputs.clear();
    s.texts.clear();
    s.results.clear();
    s.grid_grants = 0;
    s.grid_refusals = 0;
    s.registered = Registered();
}

const Call *last(const std::string &name) {
    const auto &log = ordered_log();
    const auto found =
        std::find_if(log.rbegin(), log.rend(), [&](const Call &call) { return call.name == name; });
    return found == log.rend() ? nullptr : &*found;
}

std::size_t count(const std::string &name) {
    const auto &log = ordered_log();
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const Call &call) { return call.name == name; }));
}

void set_outputs(const std::string &name, std::vector<double> values) {
    state().outputs[name] = std::move(values);
}

void set_text(const std::string &name, std::string text) { state().texts[name] = std::move(text); }

void set_result(const std::string &name, double value) { state().results[name] = value; }

void refuse_grid_allocations(int count, int after) {
    state().grid_grants = after;
    state().grid_refusals = count;
}

std::string call_label(int axis, double value, int length, std::size_t guard) {
    const Registered &r = state().registered;
    std::string buffer(static_cast<std::size_t>(std::max(length, 0)) + guard, '*');
    if (r.label != nullptr) r.label(axis, value, buffer.data(), length, r.label_data);
    return buffer;
}

std::pair<double, double> call_transform(double x, double y) {
    const Registered &r = state().registered;
    std::pair<double, double> result{0.0, 0.0};
    if (r.transform != nullptr) r.transform(x, y, &result.first, &result.second, r.transform_data);
    return result;
}

bool label_registered() { return state().registered.label != nullptr; }
bool transform_registered() { return state().registered.transform != nullptr; }

}  // namespace zvcore
