#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

// The element lines of a subcircuit that the program copies, rebuilt as a flat circuit that
// ngspice can probe: a source behind RS, the elements (each with an optional series loss
// resistance and a 0 V source to read its current), and RL. Several such circuits, each with
// its own tag, can share one deck and one run.

struct ElementLine {
  std::string name;  // "C1"
  std::string from;  // node on the source side, or the node the element hangs from
  std::string to;
  double value = 0;
};

// The lines between ".subckt" and ".ends": "C1 in 0 3.89849e-09".
inline std::vector<ElementLine> ElementLines(std::string_view netlist) {
  std::vector<ElementLine> lines;
  bool inside = false;
  while (!netlist.empty()) {
    const std::size_t end = std::min(netlist.find('\n'), netlist.size());
    const std::string_view line = netlist.substr(0, end);
    netlist.remove_prefix(std::min(end + 1, netlist.size()));
    if (line.starts_with(".subckt")) {
      inside = true;
    } else if (line.starts_with(".ends")) {
      inside = false;
    } else if (inside && !line.starts_with('*')) {
      std::vector<std::string> fields;
      std::size_t start = 0;
      while (start < line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        fields.emplace_back(line.substr(start, blank - start));
        start = blank + 1;
      }
      if (fields.size() != 4) continue;
      ElementLine element{fields[0], fields[1], fields[2], 0};
      std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), element.value);
      lines.push_back(element);
    }
  }
  return lines;
}

inline std::string SpiceNumber(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

struct FlatCircuit {
  std::string tag;  // prefixes every node and element name of this copy
  double sourceVolts = 1;
  double rs = 0;
  double rl = 0;
  std::vector<ElementLine> elements;
  std::vector<double> lossOhms;  // a series resistance for each element; empty for none
  bool probes = false;           // a 0 V source in series with each element

  std::string Node(const std::string& node) const { return node == "0" ? node : tag + node; }

  // "v(a_in)" and the like: the voltage of a node of the network in this copy.
  std::string Voltage(const std::string& node) const { return "v(" + Node(node) + ")"; }

  // The voltage between element k's nodes and, with probes, the current through it.
  std::string Across(std::size_t k) const {
    // ngspice has no vector for the ground node: a voltage to ground is the node's own.
    if (elements[k].to == "0") return Voltage(elements[k].from);
    return "v(" + Node(elements[k].from) + "," + Node(elements[k].to) + ")";
  }
  std::string Through(std::size_t k) const { return "i(vp" + tag + std::to_string(k) + ")"; }

  std::string Text() const {
    std::string text = "v" + tag + " " + Node("src") + " 0 AC " + SpiceNumber(sourceVolts) + "\n";
    text += "rs" + tag + " " + Node("src") + " " + Node("in") + " " + SpiceNumber(rs) + "\n";
    for (std::size_t k = 0; k < elements.size(); ++k) {
      // The element, its loss resistance and its probe, one after another between its nodes.
      const ElementLine& e = elements[k];
      std::vector<std::pair<std::string, double>> pieces{{e.name + tag, e.value}};
      if (!lossOhms.empty()) pieces.emplace_back("r" + tag + e.name, lossOhms[k]);
      if (probes) pieces.emplace_back("vp" + tag + std::to_string(k), 0);
      std::string node = Node(e.from);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string next =
            i + 1 == pieces.size() ? Node(e.to) : tag + e.name + "x" + std::to_string(i);
        text +=
            pieces[i].first + " " + node + " " + next + " " + SpiceNumber(pieces[i].second) + "\n";
        node = next;
      }
    }
    text += "rl" + tag + " " + Node("out") + " 0 " + SpiceNumber(rl) + "\n";
    return text;
  }
};
