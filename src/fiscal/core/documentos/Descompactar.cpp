/*
 * Unpacks gzip, zlib and single zip entries in memory and packs gzip, all through zlib streams.
 * Descompactar picks the format from the leading bytes and hands the compressed part to Inflar,
 * which calls Passo until the stream ends. CompactarGZip drives the same Passo with deflate. The
 * function that opens a stream also ends it, before any exception leaves.
 */
#include "fiscal/core/documentos/Descompactar.h"

#include "platform/Exception.h"

#include <QtEndian>
#include <zlib.h>

namespace qelt::fiscal {

namespace {

[[noreturn]] void Falha() {
    throw qelt::Exception(QStringLiteral("Dados compactados inválidos"));
}

// One round of a zlib stream into a fresh output block; what it wrote joins `saida`
// (a failed round leaves nothing worth keeping, as the caller then throws).
int Passo(z_stream& z, QByteArray& saida, int (*rodar)(z_streamp, int), int flush) {
    // The block is offered afresh on each round, so what zlib wrote is its size minus what is
    // left: 16384 - 6384 means 10000 bytes appended.
    char buf[16384];
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    const int r = rodar(&z, flush);
    saida.append(buf, static_cast<qsizetype>(sizeof buf - z.avail_out));
    return r;
}

// windowBits: 15 + 32 detects zlib and gzip headers; -15 is a raw deflate stream.
QByteArray Inflar(const char* dados, qsizetype tamanho, int windowBits, qsizetype limite) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) Falha();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados));
    z.avail_in = static_cast<uInt>(tamanho);
    QByteArray saida;
    int r = Z_OK;
    do {
        r = Passo(z, saida, inflate, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            Falha();
        }
        // Checked after every round, so the output passes the limit by at most one 16384-byte
        // block before the work stops.
        if (saida.size() > limite) {
            inflateEnd(&z);
            throw qelt::Exception(
                QStringLiteral("Dados compactados excedem o limite de %1 bytes ao descompactar").arg(limite));
        }
    } while (r != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    // The input ran out before the end marker: truncated data is refused instead of returned in
    // part.
    if (r != Z_STREAM_END) Falha();
    return saida;
}

} // namespace

QByteArray Descompactar(const QByteArray& dados, qsizetype limite) {
    const auto* b = reinterpret_cast<const uchar*>(dados.constData());
    const qsizetype n = dados.size();
    if (n >= 3 && b[0] == 0x1F && b[1] == 0x8B && b[2] == 0x08)
        return Inflar(dados.constData(), n, 15 + 32, limite);
    // A zlib header read as a big-endian number is a multiple of 31: 78 9C is 30876 = 31 * 996.
    // This keeps ordinary text starting with "x" from being taken for zlib in most cases.
    if (n >= 2 && b[0] == 0x78 && (b[0] * 256 + b[1]) % 31 == 0)
        return Inflar(dados.constData(), n, 15 + 32, limite);
    if (n >= 30 && b[0] == 'P' && b[1] == 'K' && b[2] == 3 && b[3] == 4) {
        const quint16 metodo = qFromLittleEndian<quint16>(b + 8);
        const quint32 compactado = qFromLittleEndian<quint32>(b + 18);
        const quint16 nomeLen = qFromLittleEndian<quint16>(b + 26);
        const quint16 extraLen = qFromLittleEndian<quint16>(b + 28);
        // A zip local header has 30 fixed bytes, followed by the name and the extra field, both of
        // variable length; the data starts after them.
        const qsizetype inicio = 30 + nomeLen + extraLen;
        if (inicio > n) Falha();
        const qsizetype disponivel = n - inicio;
        // A zip writer may leave the size as 0 and put it after the data. Everything that remains
        // is then passed on, and a deflate stream marks its own end.
        const qsizetype tamanho = compactado > 0 && compactado <= disponivel ? compactado : disponivel;
        // A stored entry never goes through Inflar, so the limit has to be applied here.
        if (metodo == 0 && tamanho > limite) Falha();
        if (metodo == 0) return dados.mid(inicio, tamanho);
        if (metodo == 8) return Inflar(dados.constData() + inicio, tamanho, -15, limite);
    }
    Falha();
}

QByteArray CompactarGZip(const QByteArray& dados) {
    z_stream z{};
    // 15 + 16 asks zlib for a gzip header and trailer instead of its own.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) Falha();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    QByteArray saida;
    int r = Z_OK;
    do {
        // With Z_FINISH, Z_OK means that more output is waiting for a new block; Z_STREAM_END
        // closes the loop.
        r = Passo(z, saida, deflate, Z_FINISH);
    } while (r == Z_OK);
    deflateEnd(&z);
    if (r != Z_STREAM_END) Falha();
    return saida;
}

} // namespace qelt::fiscal
