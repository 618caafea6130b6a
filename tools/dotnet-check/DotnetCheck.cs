// Checks the game's binary object codec against a real .NET runtime (Mono's BinaryFormatter).
// Compiled by run.sh into an assembly named Assembly-CSharp, so that Prefs+Node and
// LanguageType resolve as the game's own types do.
//
//   mono Assembly-CSharp.exe time [rounds] [count...]
//                                                 times BinaryFormatter on the benchmark list of
//                                                 each count (default 10,000 nodes)
//   mono Assembly-CSharp.exe read FILE            reads a data.bin and prints its nodes
//   mono Assembly-CSharp.exe write FILE           writes the 10,000-node list as data.bin
//   mono Assembly-CSharp.exe generic DIR          reads the Base64 texts index.txt, language.txt
//                                                 and datetime.txt of DIR
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public class Prefs
{
    [Serializable]
    public class Node
    {
        public bool isPending;
        public bool isDeleted;
        public bool isUsed;
        public string path;
        public string type;
        public int value_int;
        public float value_float;
        public string value_string;
    }
}

public enum LanguageType { En = 0, Jp = 1, Id = 2 }

public static class DotnetCheck
{
    const int Count = 10000;

    // The same list as bench/nrbf/BenchNodes.h builds.
    static List<Prefs.Node> BenchNodes(int count)
    {
        var nodes = new List<Prefs.Node>();
        for (int i = 0; i < count; i++)
        {
            var n = new Prefs.Node();
            n.isPending = i % 7 == 0;
            n.isUsed = true;
            n.path = "local/bench/group_" + (i / 5) + "/item_" + i;
            switch (i % 5)
            {
                case 0: n.type = "int"; n.value_int = i * 7; break;
                case 1: n.type = "bool"; n.value_int = i & 1; break;
                case 2: n.type = "float"; n.value_float = (float)i * 0.25f; break;
                case 3: n.type = "string"; n.value_string = "value " + i; break;
                default: n.type = "flag"; n.value_string = "Flag" + i + "," + (i % 13); break;
            }
            nodes.Add(n);
        }
        return nodes;
    }

    static string Show(string s) { return s == null ? "null" : "\"" + s + "\""; }

    static string Show(Prefs.Node n)
    {
        return string.Format("{0} {1} {2} path={3} type={4} value_int={5} value_float={6} value_string={7}",
            n.isPending ? 1 : 0, n.isDeleted ? 1 : 0, n.isUsed ? 1 : 0, Show(n.path), Show(n.type),
            n.value_int, BitConverter.ToInt32(BitConverter.GetBytes(n.value_float), 0).ToString("X8"),
            Show(n.value_string));
    }

    static bool Same(Prefs.Node a, Prefs.Node b)
    {
        return a.isPending == b.isPending && a.isDeleted == b.isDeleted && a.isUsed == b.isUsed &&
               a.path == b.path && a.type == b.type && a.value_int == b.value_int &&
               BitConverter.ToInt32(BitConverter.GetBytes(a.value_float), 0) ==
                   BitConverter.ToInt32(BitConverter.GetBytes(b.value_float), 0) &&
               a.value_string == b.value_string;
    }

    static double Median(List<double> values)
    {
        values.Sort();
        return values[values.Count / 2];
    }

    // Serializes and deserializes the list `rounds` times after three warm-up rounds (the JIT
    // compiles the formatter's paths in the first ones) and prints the minimum and the median of
    // each, plus one line per count that bench/nrbf/compare.sh reads:
    //   mono-nrbf COUNT BYTES ENCODE_MIN_MS ENCODE_MEDIAN_MS DECODE_MIN_MS DECODE_MEDIAN_MS
    static int Time(int rounds, int count)
    {
        var nodes = BenchNodes(count);
        var formatter = new BinaryFormatter();
        var write = new List<double>();
        var read = new List<double>();
        long bytes = 0;
        for (int r = 0; r < rounds + 3; r++)
        {
            var watch = Stopwatch.StartNew();
            var stream = new MemoryStream();
            formatter.Serialize(stream, nodes);
            double w = watch.Elapsed.TotalMilliseconds;
            stream.Position = 0;
            watch.Restart();
            var back = (List<Prefs.Node>)formatter.Deserialize(stream);
            double d = watch.Elapsed.TotalMilliseconds;
            if (back.Count != count) throw new Exception("lost nodes");
            bytes = stream.Length;
            if (r >= 3) { write.Add(w); read.Add(d); }
        }
        double mw = Median(write), md = Median(read);
        write.Sort();
        read.Sort();
        Console.WriteLine("BinaryFormatter, {0} nodes, {1} bytes, {2} rounds (min / median):", count, bytes, rounds);
        Console.WriteLine("  serialize   {0,8:F3} / {1,8:F3} ms", write[0], mw);
        Console.WriteLine("  deserialize {0,8:F3} / {1,8:F3} ms", read[0], md);
        Console.WriteLine(System.FormattableString.Invariant(
            $"mono-nrbf {count} {bytes} {write[0]:F4} {mw:F4} {read[0]:F4} {md:F4}"));
        return 0;
    }

    static int Read(string file)
    {
        List<Prefs.Node> nodes;
        using (var stream = File.OpenRead(file))
            nodes = (List<Prefs.Node>)new BinaryFormatter().Deserialize(stream);
        Console.WriteLine("{0}: List<Prefs+Node> with {1} nodes (capacity {2})", file, nodes.Count, nodes.Capacity);
        for (int i = 0; i < nodes.Count; i++)
        {
            if (i < 6 || i == nodes.Count - 1) Console.WriteLine("  [{0}] {1}", i, Show(nodes[i]));
            else if (i == 6) Console.WriteLine("  ...");
        }
        var expected = BenchNodes(Count);
        bool same = nodes.Count == expected.Count;
        for (int i = 0; same && i < nodes.Count; i++) same = Same(nodes[i], expected[i]);
        Console.WriteLine("same nodes as the list built here: {0}", same ? "yes" : "NO");
        return same ? 0 : 1;
    }

    static int Write(string file)
    {
        using (var stream = File.Create(file))
            new BinaryFormatter().Serialize(stream, BenchNodes(Count));
        Console.WriteLine("wrote {0}", file);
        return 0;
    }

    static object FromBase64(string file)
    {
        byte[] bytes = Convert.FromBase64String(File.ReadAllText(file));
        return new BinaryFormatter().Deserialize(new MemoryStream(bytes));
    }

    static int Generic(string dir)
    {
        var index = (List<string>)FromBase64(Path.Combine(dir, "index.txt"));
        Console.WriteLine("index.txt: List<string> with {0} paths, first {1}, last {2}", index.Count,
            Show(index[0]), Show(index[index.Count - 1]));
        var language = (LanguageType)FromBase64(Path.Combine(dir, "language.txt"));
        Console.WriteLine("language.txt: LanguageType.{0}", language);
        var stamp = (DateTime)FromBase64(Path.Combine(dir, "datetime.txt"));
        Console.WriteLine("datetime.txt: DateTime {0:yyyy-MM-dd HH:mm:ss}, ticks {1}, kind {2}", stamp, stamp.Ticks, stamp.Kind);
        bool ok = index.Count == Count && language == LanguageType.Jp && stamp.Ticks == 638452197020000000 &&
                  stamp.Kind == DateTimeKind.Utc;
        Console.WriteLine("values as written: {0}", ok ? "yes" : "NO");
        return ok ? 0 : 1;
    }

    public static int Main(string[] args)
    {
        if (args.Length >= 1 && args[0] == "time")
        {
            int rounds = args.Length > 1 ? int.Parse(args[1]) : 21;
            if (args.Length <= 2) return Time(rounds, Count);
            for (int i = 2; i < args.Length; i++) Time(rounds, int.Parse(args[i]));
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") return Read(args[1]);
        if (args.Length == 2 && args[0] == "write") return Write(args[1]);
        if (args.Length == 2 && args[0] == "generic") return Generic(args[1]);
        Console.Error.WriteLine("usage: time [rounds] [count...] | read FILE | write FILE | generic DIR");
        return 2;
    }
}
