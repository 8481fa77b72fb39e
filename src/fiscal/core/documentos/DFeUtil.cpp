// Validators, formatters and city lookups.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/Validador.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/brasil/Municipios.h"
#include "platform/brasil/Texto.h"
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <memory>
#include <mutex>

namespace qelt::fiscal {

namespace {

// The index must be in range and the character an ASCII digit; callers check length and content
// first.
int D(const QString& s, qsizetype i) {
    return s[i].unicode() - u'0';
}

// Codes are held as integers, so 132 stands for 0132. The list is not sorted, hence the linear
// search in ValidarCodigoPais.
const int kPaises[] = {
    9946, 132,  7560, 175,  230,  370,  400,  418,  434,  477,  531,  590,  639,  647,  655,  698,  728,
    736,  779,  809,  9950, 817,  833,  850,  876,  884,  2291, 906,  973,  990,  981,  1015, 1058, 1082,
    1112, 310,  1155, 1198, 1279, 1457, 1414, 1490, 1511, 1546, 1376, 1538, 7889, 1589, 1600, 1635, 5118,
    7412, 1651, 1694, 1732, 1775, 8885, 1830, 1872, 1902, 1937, 1961, 1988, 1953, 1996, 2003, 2321, 7838,
    2356, 2402, 6874, 2445, 2399, 2437, 2470, 2461, 2453, 2496, 2518, 7544, 2534, 2550, 2593, 8702, 2674,
    2712, 1619, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131, 3174, 1504, 3379, 3255,
    3298, 3344, 3310, 3417, 3450, 3514, 3557, 3573, 3611, 3654, 3727, 3697, 3751, 3794, 3832, 3867, 3913,
    3999, 1508, 3964, 4030, 4111, 4200, 4235, 4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499,
    4502, 4525, 4553, 4588, 4618, 4642, 4677, 3595, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4936, 930,
    4995, 4901, 5053, 4944, 4952, 4979, 4985, 5010, 5070, 5088, 5177, 5215, 5258, 5282, 5312, 5355, 5380,
    5428, 5487, 5568, 9970, 5665, 5738, 5754, 5780, 5800, 5452, 5762, 5860, 5894, 5932, 5991, 6033, 6114,
    6076, 9903, 6238, 6254, 6289, 6408, 6475, 6602, 6700, 6750, 6769, 6858, 6781, 6777, 6904, 6912, 6971,
    7102, 7153, 6955, 6980, 6998, 699,  7005, 7200, 7056, 7285, 7358, 7370, 7315, 7447, 7480, 7501, 7595,
    7600, 7641, 7676, 7706, 7722, 7765, 7803, 7919, 7820, 7951, 8001, 8109, 8052, 8150, 8206, 8230, 8249,
    8273, 8281, 8311, 8338, 8451, 8478, 5517, 8486, 8508, 8583, 8630, 8664, 8737, 8907, 6653, 8958};
// A row lost or doubled while editing the list stops the build; change the count together with the
// list.
static_assert(sizeof(kPaises) / sizeof(kPaises[0]) == 254);

// Cities whose codes carry no valid check digit, and abroad.
const int kMunicipiosSemDigito[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                    3152131, 4305871, 5203939, 5203962};

// Federal service list, items written without the dot (1.01 is 101), as ranges.
struct TFaixa {
    // Both ends belong to the range.
    int inicio, fim;
};
// Gaps between ranges are refused items, such as 714, 715 and 1707.
const TFaixa kListaServicos[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},   {701, 713},
    {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104}, {1201, 1217}, {1302, 1305},
    {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706}, {1708, 1724}, {1801, 1801}, {1901, 1901},
    {2001, 2003}, {2101, 2101}, {2201, 2201}, {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601},
    {2701, 2701}, {2801, 2801}, {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301},
    {3401, 3401}, {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001}};

// Modulo 11 with weights 1, 2, 3, ... from the rightmost digit (RECOPI).
int DigitoRECOPI(const QString& d) {
    // For "12" the sum is 2*1 + 1*2 = 4, so the digit is 11 - 4 = 7.
    int soma = 0;
    for (qsizetype i = d.size() - 1, peso = 1; i >= 0; --i, ++peso)
        soma += D(d, i) * int(peso);
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
    return r <= 1 ? 0 : 11 - r;
}

// The shared IBGE lookup, made at the first city lookup and kept until the end.
std::mutex gMutexIBGE;
std::unique_ptr<br::TMunicipios> gIBGE;

// Call with gMutexIBGE held, since the creation below is not synchronized by itself. Only the call
// that creates the table uses dirCache; later calls get the same table whatever folder they name.
const br::TMunicipios& LookupIBGE(const QString& dirCache) {
    if (!gIBGE) {
        QString dir = dirCache;
        if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
        // If the constructor throws, gIBGE stays empty and the next lookup tries again.
        gIBGE = std::make_unique<br::TMunicipios>(QDir(dir).filePath(QStringLiteral("VIZeIBGE.txt")));
    }
    return *gIBGE;
}

} // namespace

// The 27 states, plus 90 (SUFRAMA) and 91 (national environment).
bool ValidarCodigoUF(int codigo) {
    return codigo == 90 || codigo == 91 || !CodigoUFToUF(codigo).isEmpty();
}

bool ValidarUF(const QString& uf) {
    return uf == QLatin1String("EX") || UFToCodigoUF(uf) != -1;
}

bool ValidarAAMM(const QString& aamm) {
    // The year may be any two digits; only the month is limited, so "2412" passes and "2413" does
    // not.
    if (aamm.size() != 4 || !EhNumerico(aamm)) return false;
    const int mes = aamm.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool ValidarCNPJ(const QString& cnpj) {
    // The ValidarDoc functions return an error text, so empty means valid. The wrappers below work
    // the same way.
    return ValidarDocCNPJ(cnpj).isEmpty();
}
bool ValidarCPF(const QString& cpf) {
    return ValidarDocCPF(cpf).isEmpty();
}
bool ValidarCNPJouCPF(const QString& documento) {
    return ValidarDocCNPJouCPF(documento).isEmpty();
}
bool ValidarIE(const QString& ie, const QString& uf) {
    return ValidarDocIE(ie, uf).isEmpty();
}
bool ValidarGTIN(const QString& gtin) {
    return ValidarDocGTIN(gtin).isEmpty();
}
bool ValidarPrefixoGTIN(const QString& gtin) {
    return ValidarDocPrefixoGTIN(gtin).isEmpty();
}

std::int16_t ValidarCodigoPais(int codigo) {
    if (codigo < 0 || codigo > 9999) return -1;
    if (std::ranges::find(kPaises, codigo) != std::end(kPaises)) return 1;
    const QString s = QString::number(codigo).rightJustified(4, u'0');
    // Example: 1007 is not in the table, its sum is 1*4 = 4 and 11 - 4 = 7 matches the last digit,
    // so the result is 0. With 1000 it is -1.
    const int r = (D(s, 0) * 4 + D(s, 1) * 3 + D(s, 2) * 2) % 11;
    if (r <= 1 && D(s, 3) == 0) return 0;
    return D(s, 3) == 11 - r ? 0 : -1;
}

bool ValidarCodigoMunicipio(int codigo) {
    // Accepted up front, because its first two digits, 99, are no state code and would fail below.
    if (codigo == 9999999) return true;
    const QString s = QString::number(codigo);
    const QString seis = s.left(6);
    bool naLista = false, comecaLista = false;
    for (int excecao : kMunicipiosSemDigito) {
        // Compares the first six digits, so a code that differs from an exception only in its last
        // digit is refused: 2201919 passes, 2201910 does not. The size test keeps a shorter code
        // from matching as a mere prefix.
        if (s.size() >= 6 && QString::number(excecao).startsWith(seis)) comecaLista = true;
        if (excecao == codigo) naLista = true;
    }
    if (comecaLista) return naLista;
    if (s.size() != 7 || !ValidarCodigoUF(s.left(2).toInt()) || s.mid(2, 4) == QLatin1String("0000"))
        return false;
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        // Weights alternate 1 and 2, and a two-digit product counts as the sum of its digits. For
        // 3550308 the terms are 3, 1, 5, 0, 3, 0, total 12, remainder 2, so the check digit is 8.
        const int produto = D(s, i) * (i % 2 == 0 ? 1 : 2);
        soma += produto >= 10 ? produto / 10 + produto % 10 : produto;
    }
    const int resto = soma % 10;
    return D(s, 6) == (resto == 0 ? 0 : 10 - resto);
}

bool ValidarSUFRAMA(const QString& suframa) {
    const QString d = SomenteDigitos(suframa);
    // Digits after the ninth are ignored, and a shorter number is not padded.
    if (d.size() < 9) return false;
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += D(d, i) * (9 - i);
    // Weights run from 9 down to 2. For 12345678 the sum is 156, the remainder 2 and the digit 9;
    // results of 10 and 11 become 0.
    int digito = 11 - soma % 11;
    if (digito >= 10) digito = 0;
    return D(d, 8) == digito;
}

bool ValidarNumeroRE(const QString& numero, const QDate& hoje) {
    // An empty number passes, so a caller that requires one must check for that itself.
    if (numero.isEmpty() || numero == QLatin1String("000000000000")) return true;
    if (numero.size() != 12 || !EhNumerico(numero)) return false;
    const int aa = hoje.year() % 100;
    const int ano = numero.left(2).toInt();
    const int sequencia = numero.right(3).toInt();
    // The year may be one away from the current one: in 2025, 24 to 26 pass. The last three digits
    // must not be 000.
    return ano >= aa - 1 && ano <= aa + 1 && sequencia >= 1;
}

bool ValidarNumeroDrawback(const QString& numero, const QDate& hoje) {
    QString d = SomenteDigitos(numero);
    // The 11-digit form has a four-digit year; dropping its first two digits gives the 9-digit
    // layout checked below.
    if (d.size() == 11) d = d.mid(2);
    if (d.size() != 9) return false;
    const int aa = hoje.year() % 100;
    const int ano = d.left(2).toInt();
    return ano >= aa - 2 && ano <= aa + 2 && D(d, 8) == DigitoModulo11(d.left(8));
}

bool ValidarNumeroRECOPI(const QString& numero) {
    const QString d = SomenteDigitos(numero);
    // The size test must come first, as it keeps the indexes 18 and 19 in range. The second check
    // digit also covers the first.
    return d.size() == 20 && D(d, 18) == DigitoRECOPI(d.left(18)) && D(d, 19) == DigitoRECOPI(d.left(19));
}

bool ValidarNVE(const QString& nve) {
    if (nve.size() != 6) return false;
    for (int i = 0; i < 2; ++i) {
        const QChar c = nve[i];
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return EhNumerico(nve.mid(2));
}

bool ValidarListaServicos(int codigo) {
    return std::ranges::any_of(kListaServicos,
                               [=](const TFaixa& f) { return codigo >= f.inicio && codigo <= f.fim; });
}

bool ValidarModeloNFReferenciada(int modelo, double versao) {
    if (versao < 4.0) return modelo == 1;
    return modelo == 1 || modelo == 2;
}

QString FormatarNumeroNF(const QString& numero) {
    QString s = numero.trimmed();
    // A number over nine digits keeps its leftmost nine, unlike InteiroComZeros, which keeps the
    // rightmost: 12345 at width 3 gives 345.
    s = s.size() > 9 ? s.left(9) : s.rightJustified(9, u'0');
    return s.left(3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3);
}

QString InteiroComZeros(std::int64_t valor, int largura) {
    const QString s = QString::number(valor).rightJustified(largura, u'0');
    return s.right(largura);
}

QString AjustarNumeroLogradouro(bool ajustar, const QString& numero) {
    const QString n = numero.trimmed();
    // Text such as "12A" is only trimmed. With the adjustment on, "5" becomes "005" and "12"
    // becomes "012".
    if (!ajustar || !EhNumerico(n)) return n;
    if (n.size() == 1) return QStringLiteral("00") + n;
    if (n.size() == 2) return u'0' + n;
    return n;
}

bool EhNumerico(const QString& texto) {
    return br::EhNumerico(texto);
}

void BuscarMunicipioPorCodigo(int codigo, QString& uf, const QString& dirCache, QString& nome,
                              bool gerarExcecao) {
    // Cleared first, so both stay empty when the code is unknown or the lookup fails quietly.
    uf.clear();
    nome.clear();
    // A code with no valid state prefix returns before the lock and does not cause the table to be
    // loaded.
    if (!ValidarCodigoUF(QString::number(codigo).left(2).toInt())) return;
    try {
        // The lock covers the table's creation, the search and the copying of the fields found.
        const std::lock_guard<std::mutex> trava(gMutexIBGE);
        if (const br::TMunicipio* m = LookupIBGE(dirCache).BuscarPorCodigo(codigo)) {
            uf = m->UF;
            nome = m->Nome;
        }
    } catch (const qelt::Exception& e) {
        // Nesting keeps the original exception reachable from the one callers expect.
        if (gerarExcecao) std::throw_with_nested(EVizeDFeException({}, {}, e));
    }
}

int BuscarCodigoMunicipio(const QString& nome, const QString& uf, const QString& dirCache) {
    try {
        const std::lock_guard<std::mutex> trava(gMutexIBGE);
        const auto achados = LookupIBGE(dirCache).BuscarPorNome(nome, uf);
        // The first match wins when several are found. 0 means either no match or a failed lookup,
        // since the handler below returns it too.
        return achados.empty() ? 0 : achados.front()->Codigo;
    } catch (const qelt::Exception&) {
        return 0;
    }
}

} // namespace qelt::fiscal
