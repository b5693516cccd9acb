// The path-search benchmark (not a test): the navigation graph's GetShortestPath, with its
// dense weight table and its cache of earlier answers, against a textbook binary-heap
// Dijkstra over adjacency lists on the same graph and the same queries. The queries are
// the trips of a town: each villager walks between its home and its workplace, so most
// trips repeat, half of them backwards. Prints each round, the medians and the ratios
// graph / textbook (cache warm, and cache off).
//
// Usage (from the programs' folder, under Wine): NavBench.exe [ROUNDS [SIDE [VILLAGERS]]]
// (defaults 5, 20 and 1000: a SIDE x SIDE road grid, one trip pair per villager). Run it
// with tools/nav-bench.sh.

#include "QDL2_EngineServices.h"
#include "Morvane_NavMeshGraph.h"
#include "QE_EngineGlobal.h"
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <utility>
#include <vector>

namespace {

int32_t OpenGround(int32_t, int32_t)
{
    return 0;
}

struct Adjacency {
    std::vector<std::vector<std::pair<int32_t, float>>> Out;
};

// The textbook search: a binary heap with lazy deletion, stopped at the target.
float TextbookDijkstra(const Adjacency& graph, int32_t from, int32_t to, std::vector<int32_t>& path)
{
    const size_t n = graph.Out.size();
    std::vector<float> distance(n, 3.4028235e38f);
    std::vector<int32_t> previous(n, -1);
    using Entry = std::pair<float, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    distance[(size_t)from] = 0.0f;
    heap.push({ 0.0f, from });
    while (!heap.empty()) {
        const Entry top = heap.top();
        heap.pop();
        if (top.first > distance[(size_t)top.second]) {
            continue;
        }
        if (top.second == to) {
            break;
        }
        for (const auto& edge : graph.Out[(size_t)top.second]) {
            const float candidate = top.first + edge.second;
            if (candidate < distance[(size_t)edge.first]) {
                distance[(size_t)edge.first] = candidate;
                previous[(size_t)edge.first] = top.second;
                heap.push({ candidate, edge.first });
            }
        }
    }
    path.clear();
    for (int32_t at = to; at != -1; at = previous[(size_t)at]) {
        path.push_back(at);
    }
    return distance[(size_t)to];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int side = argc > 2 ? std::max(2, atoi(argv[2])) : 20;
    const int villagers = argc > 3 ? std::max(1, atoi(argv[3])) : 1000;
    QEngine = new QE_EngineGlobalClass();
    InstallEngineServices();                   // the lower layers reach the higher ones as in the game
    NavMeshGraph::TileFlagsAt = OpenGround;

    // A road grid with a point every 4 tiles, connected as the humans-paths thread does it.
    NavMeshGraph graph;
    const auto buildStart = std::chrono::steady_clock::now();
    for (int z = 0; z < side; z++) {
        for (int x = 0; x < side; x++) {
            graph.QueueNavPoint(x * 4, z * 4, 1.0f);
        }
    }
    graph.ProcessQueues();
    const double buildSeconds = Seconds(buildStart);
    const int32_t n = (int32_t)graph.Points.ElementNum();
    Adjacency adjacency;
    adjacency.Out.resize((size_t)n);
    for (uint32_t e = 0; e < graph.Edges.ElementNum(); e++) {
        const NavEdge* edge = graph.Edges[e];
        adjacency.Out[(size_t)edge->From].push_back({ edge->To, edge->Weight });
        adjacency.Out[(size_t)edge->To].push_back({ edge->From, edge->Weight });
    }
    printf("graph: %d points, %d edges, built in %.1f ms\n", n, (int)graph.Edges.ElementNum(), buildSeconds * 1000.0);

    // One home and one workplace per villager among 60 houses and 25 workplaces; the day
    // walks every villager to work and back.
    srand(11);
    std::vector<std::pair<int32_t, int32_t>> trips;
    for (int v = 0; v < villagers; v++) {
        const int32_t home = (int32_t)((rand() % 60) * 7 % n);
        const int32_t work = (int32_t)((rand() % 25) * 13 % n);
        trips.push_back({ home, work });
        trips.push_back({ work, home });
    }

    std::vector<double> graphWarm, graphCold, textbook;
    double checksumGraph = 0.0;
    double checksumTextbook = 0.0;
    CGrowableArray<int32_t> path;
    std::vector<int32_t> textbookPath;
    for (int round = 0; round < rounds; round++) {
        // Cache off: every query searched (the cache emptied before each).
        auto start = std::chrono::steady_clock::now();
        for (size_t q = 0; q < trips.size(); q += 10) {
            graph.PathCache.DeleteAllPointers();
            float cost = 0.0f;
            graph.GetShortestPath(trips[q].first, trips[q].second, path, cost);
        }
        graphCold.push_back(Seconds(start) * 10.0);

        graph.PathCache.DeleteAllPointers();
        for (const auto& trip : trips) {       // warm the cache with the day's trips
            float cost = 0.0f;
            graph.GetShortestPath(trip.first, trip.second, path, cost);
        }
        start = std::chrono::steady_clock::now();
        double sum = 0.0;
        for (const auto& trip : trips) {
            float cost = 0.0f;
            graph.GetShortestPath(trip.first, trip.second, path, cost);
            sum += cost;
        }
        graphWarm.push_back(Seconds(start));
        checksumGraph = sum;

        start = std::chrono::steady_clock::now();
        sum = 0.0;
        for (const auto& trip : trips) {
            sum += TextbookDijkstra(adjacency, trip.first, trip.second, textbookPath);
        }
        textbook.push_back(Seconds(start));
        checksumTextbook = sum;
        printf("round %d: graph warm %.2f ms, graph cache off %.2f ms, textbook %.2f ms (%zu queries)\n", round + 1,
               graphWarm.back() * 1000.0, graphCold.back() * 1000.0, textbook.back() * 1000.0, trips.size());
    }
    const double warm = Median(graphWarm);
    const double cold = Median(graphCold);
    const double plain = Median(textbook);
    printf("median: graph warm %.2f ms, graph cache off %.2f ms, textbook %.2f ms\n", warm * 1000.0, cold * 1000.0,
           plain * 1000.0);
    printf("ratio graph/textbook: warm %.2f (goal <= 1.0), cache off %.2f\n", warm / plain, cold / plain);
    printf("path costs agree: %s (%.1f / %.1f)\n", (checksumGraph - checksumTextbook) < 0.5 &&
           (checksumTextbook - checksumGraph) < 0.5 ? "yes" : "NO", checksumGraph, checksumTextbook);
    return 0;
}
