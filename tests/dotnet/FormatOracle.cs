// Writes what .NET's invariant-culture formatting makes of a table of cases, so that the
// game's own formatter can be compared with it (game/framework/TextFormatDotNetTest.cpp).
//
// Line in:  <T|S> TAB <kind> TAB <value> TAB <format as hex UTF-8>
//   T: value.ToString(format), S: String.Format(format, value)
//   kind i/l/u: decimal Int32/Int64/UInt64; f/d: hex bits of a Single/Double;
//   b: 0 or 1; s: hex UTF-8 text
// Line out: =<result as hex UTF-8>   or   !<exception type>
using System;
using System.Globalization;
using System.IO;
using System.Text;

static class FormatOracle {
    static readonly UTF8Encoding Utf8 = new UTF8Encoding(false, true);

    static byte[] Unhex(string h) {
        var b = new byte[h.Length / 2];
        for (int i = 0; i < b.Length; ++i) b[i] = byte.Parse(h.Substring(2 * i, 2), NumberStyles.HexNumber);
        return b;
    }

    static string Hex(string s) {
        var sb = new StringBuilder();
        foreach (byte b in Utf8.GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static object Value(string kind, string v) {
        var inv = CultureInfo.InvariantCulture;
        switch (kind) {
        case "i": return int.Parse(v, inv);
        case "l": return long.Parse(v, inv);
        case "u": return ulong.Parse(v, inv);
        case "f": return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(v, NumberStyles.HexNumber)), 0);
        case "d": return BitConverter.Int64BitsToDouble(long.Parse(v, NumberStyles.HexNumber));
        case "b": return v == "1";
        case "s": return Utf8.GetString(Unhex(v));
        }
        throw new InvalidDataException("unknown value kind " + kind);
    }

    static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: FormatOracle.exe <cases> <results>");
            return 2;
        }
        var inv = CultureInfo.InvariantCulture;
        using (var input = new StreamReader(args[0], Utf8))
        using (var output = new StreamWriter(args[1], false, Utf8)) {
            string line;
            while ((line = input.ReadLine()) != null) {
                var p = line.Split('\t');
                if (p.Length != 4) throw new InvalidDataException("bad case line: " + line);
                var value = Value(p[1], p[2]);
                var format = Utf8.GetString(Unhex(p[3]));
                string result;
                try {
                    result = "=" + Hex(p[0] == "T" ? ((IFormattable)value).ToString(format, inv)
                                                   : string.Format(inv, format, value));
                } catch (FormatException e) {
                    result = "!" + e.GetType().Name;
                }
                output.WriteLine(result);
            }
        }
        return 0;
    }
}
