// Benchmark, not a test: 10,000-title Banco do Brasil CNAB 240 and 400 remittances and the
// reading of 10,000-title returns, each against a plain C loop over the same fields and bytes
// in the same run (remittances: memcpy and digit writers into one buffer and one fwrite, the
// titles' records checked byte for byte against the engine's; returns: memcpy and in-place digit
// parsing into plain records), by turns, five runs each: medians. The one general writer is held to 100 ms
// per 10,000 titles, well below what a person waiting for a remittance notices; the ratios to the C loops are
// shown, not held. Run: build/bench/bench_cnab
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

using namespace qelt::collection;

namespace {

constexpr int kTitulos = 10000;

void Preparar(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LayoutRemessa = c240;
    TVizeCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Comercio de Pecas Ribeira Ltda");
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11222333000181"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("67890"));
    c.ContaDigito = QStringLiteral("1");
    c.Convenio = QStringLiteral("7654321");
}

void PreencherTitulos(TVizeBoleto& boleto) {
    for (int i = 0; i < kTitulos; ++i) {
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(i + 1));
        t.NumeroDocumento = QStringLiteral("NF%1").arg(i + 1);
        t.SeuNumero = QString::number(i + 1);
        t.DataDocumento = QDate(2025, 3, 10);
        t.SetVencimento(QDate(2025, 4, 15));
        t.SetValorDocumento(100 + i);
        t.Sacado.NomeSacado = QStringLiteral("Jose da Silva");
        t.Sacado.CNPJCPF = QStringLiteral("52998224725");
        t.Sacado.Logradouro = QStringLiteral("Av. Brasil");
        t.Sacado.Numero = QStringLiteral("1500");
        t.Sacado.Cidade = QStringLiteral("Sao Paulo");
        t.Sacado.UF = QStringLiteral("SP");
        t.Sacado.CEP = QStringLiteral("01430000");
    }
}

// A title's fields as plain bytes, taken from the titles before the bare remittances are timed.
struct TTituloCru {
    char nosso[24], documento[16], seu[26], cnpj[16], nome[41], endereco[41], endereco400[41], cep[9],
        cidade[16], uf[3];
    int nNosso, nDocumento, nSeu, nCnpj, nNome, nEndereco, nEndereco400, nCidade;
    int venc[3], emissao[3]; // day, month, year
    long long centavos;
};

int Texto(char* destino, int capacidade, const QString& origem) {
    const QByteArray b = origem.toLatin1();
    const int n = int(std::min<qsizetype>(b.size(), capacidade - 1));
    std::memcpy(destino, b.constData(), size_t(n));
    destino[n] = 0;
    return n;
}

std::vector<TTituloCru> TitulosCrus(const TVizeBoleto& boleto) {
    std::vector<TTituloCru> crus;
    for (const auto& item : boleto.ListadeBoletos()) {
        const TVizeTitulo& t = *item;
        TTituloCru c{};
        c.nNosso = Texto(c.nosso, sizeof c.nosso, t.NossoNumeroArmazenado());
        c.nDocumento = Texto(c.documento, sizeof c.documento, t.NumeroDocumento);
        c.nSeu = Texto(c.seu, sizeof c.seu, t.SeuNumero);
        c.nCnpj = Texto(c.cnpj, sizeof c.cnpj, t.Sacado.CNPJCPF);
        c.nNome = Texto(c.nome, sizeof c.nome, t.Sacado.NomeSacado);
        c.nEndereco = Texto(c.endereco, sizeof c.endereco, t.Sacado.Logradouro + u' ' + t.Sacado.Numero);
        c.nEndereco400 =
            Texto(c.endereco400, sizeof c.endereco400,
                  t.Sacado.Logradouro + u", "_qs + t.Sacado.Numero + u", "_qs + t.Sacado.Complemento);
        Texto(c.cep, sizeof c.cep, t.Sacado.CEP);
        c.nCidade = Texto(c.cidade, sizeof c.cidade, t.Sacado.Cidade);
        Texto(c.uf, sizeof c.uf, t.Sacado.UF);
        c.venc[0] = t.Vencimento().day(), c.venc[1] = t.Vencimento().month(),
        c.venc[2] = t.Vencimento().year();
        c.emissao[0] = t.DataDocumento.day(), c.emissao[1] = t.DataDocumento.month(),
        c.emissao[2] = t.DataDocumento.year();
        c.centavos = qRound64(t.ValorDocumento() * 100);
        crus.push_back(c);
    }
    return crus;
}

// The plain writers of the bare remittances: each fills `n` bytes at `p` and returns the end.
char* Fixo(char* p, const char* texto, int n) {
    std::memcpy(p, texto, size_t(n));
    return p + n;
}
char* Alinhado(char* p, const char* texto, int tamanho, int n) { // cut or blank-filled on the right
    const int k = std::min(tamanho, n);
    std::memcpy(p, texto, size_t(k));
    std::memset(p + k, ' ', size_t(n - k));
    return p + n;
}
char* Zeros(char* p, const char* texto, int tamanho, int n) { // zero-filled on the left
    const int k = std::min(tamanho, n);
    std::memset(p, '0', size_t(n - k));
    std::memcpy(p + n - k, texto + tamanho - k, size_t(k));
    return p + n;
}
char* Maiusculo(char* p, const char* texto, int tamanho, int n) { // as Alinhado, letters a-z in capitals
    const int k = std::min(tamanho, n);
    for (int i = 0; i < k; ++i)
        p[i] = texto[i] >= 'a' && texto[i] <= 'z' ? char(texto[i] - 32) : texto[i];
    std::memset(p + k, ' ', size_t(n - k));
    return p + n;
}
char* Numero(char* p, long long v, int n) { // the last n digits, zero-filled
    for (int i = n - 1; i >= 0; --i, v /= 10)
        p[i] = char('0' + v % 10);
    return p + n;
}
char* Data(char* p, const int* dma, bool quatro) {
    p = Numero(p, dma[0], 2);
    p = Numero(p, dma[1], 2);
    return Numero(p, quatro ? dma[2] : dma[2] % 100, quatro ? 4 : 2);
}
char* Repetido(char* p, char c, int n) {
    std::memset(p, c, size_t(n));
    return p + n;
}

// Where the bare remittances are written.
std::vector<char>& Destino() {
    static std::vector<char> destino;
    return destino;
}

// Writes the formatted bytes with one fwrite into a memory stream of their size (the engine
// writes into a memory buffer too); the bytes written.
size_t EscreverUmaVez(const std::vector<char>& linhas, size_t tamanho) {
    std::vector<char>& destino = Destino();
    destino.resize(tamanho + 1);
    FILE* f = fmemopen(destino.data(), destino.size(), "w");
    const size_t escritos = std::fwrite(linhas.data(), 1, tamanho, f);
    std::fclose(f);
    return escritos;
}

// The bare CNAB 240 remittance: the P, Q and R segments of each title, byte for byte the
// engine's (the same nosso número, document, due date, amount, issue date, own number and payer's
// document, name, address, CEP, city and state, the codes of the file's settings as constants)
// formatted with memcpy, memset and a digit writer into one preallocated buffer, then one fwrite.
size_t RemessaCrua(const std::vector<TTituloCru>& titulos) {
    static std::vector<char> saida;
    saida.resize(titulos.size() * 3 * 242);
    char* p = saida.data();
    int seq = 0;
    char nosso[17];
    std::memcpy(nosso, "7654321", 7);
    for (const TTituloCru& t : titulos) {
        Zeros(nosso + 7, t.nosso, t.nNosso, 10);
        p = Fixo(p, "00100013", 8);
        p = Numero(p, ++seq, 5);
        p = Fixo(p, "P 010123450000000678901 ", 24);
        p = Alinhado(p, nosso, 17, 20);
        p = Fixo(p, "71122", 5);
        p = Alinhado(p, t.documento, t.nDocumento, 15);
        p = Data(p, t.venc, true);
        p = Numero(p, t.centavos, 15);
        p = Fixo(p, "00000 02N", 9);
        p = Data(p, t.emissao, true);
        p = Fixo(p, "3", 1);
        p = Repetido(p, '0', 77);
        p = Alinhado(p, t.seu, t.nSeu, 25);
        p = Fixo(p, "3000000090000000000 \r\n", 22);

        p = Fixo(p, "00100013", 8);
        p = Numero(p, ++seq, 5);
        p = Fixo(p, "Q 011", 5);
        p = Zeros(p, t.cnpj, t.nCnpj, 15);
        p = Alinhado(p, t.nome, t.nNome, 40);
        p = Alinhado(p, t.endereco, t.nEndereco, 40);
        p = Repetido(p, ' ', 15);
        p = Fixo(p, t.cep, 8);
        p = Alinhado(p, t.cidade, t.nCidade, 15);
        p = Fixo(p, t.uf, 2);
        p = Repetido(p, '0', 16);
        p = Repetido(p, ' ', 40);
        p = Fixo(p, "000", 3);
        p = Repetido(p, ' ', 28);
        p = Fixo(p, "\r\n", 2);

        p = Fixo(p, "00100013", 8);
        p = Numero(p, ++seq, 5);
        p = Fixo(p, "R 01", 4);
        p = Repetido(p, '0', 72);
        p = Repetido(p, ' ', 110);
        p = Repetido(p, '0', 32);
        p = Repetido(p, ' ', 9);
        p = Fixo(p, "\r\n", 2);
    }
    return EscreverUmaVez(saida, size_t(p - saida.data()));
}

QStringList RetornoDe(int titulos) {
    const QString header = u"00100000         211222333000181007654321001417019  012345000000067890 "_qs +
                           PadRight(u"COMERCIO DE PECAS RIBEIRA LTDA"_qs, 30) +
                           PadRight(u"BANCO DO BRASIL"_qs, 30) + QString(10, u' ') +
                           u"211032025083000000123030"_qs;
    QStringList linhas{PadRight(header, 240), PadRight(u"00100011T"_qs, 240)};
    for (int i = 0; i < titulos; ++i) {
        const QString nosso = u"7654321"_qs + PadLeft(QString::number(i + 1), 10, u'0');
        linhas << PadRight(u"0010001300001T 06012345000000067890  "_qs + PadRight(nosso, 20) + u"7"_qs +
                               PadRight(u"NF"_qs + QString::number(i + 1), 15) + u"15042025"_qs +
                               PadLeft(QString::number(10000 + i), 15, u'0') + u"001012345"_qs +
                               PadRight(QString::number(i + 1), 25),
                           240)
               << PadRight(u"0010001300002U 06"_qs + QString(60, u'0') +
                               PadLeft(QString::number(10000 + i), 15, u'0') +
                               PadLeft(QString::number(10000 + i), 15, u'0') + QString(30, u'0') +
                               u"1604202517042025"_qs,
                           240);
    }
    linhas << PadRight(u"00100015"_qs, 240) << PadRight(u"00199999"_qs, 240);
    return linhas;
}

// The lines as the file's bytes, CR LF after each.
QByteArray Bytes(const QStringList& linhas) {
    return (linhas.join(u"\r\n"_qs) + u"\r\n"_qs).toLatin1();
}

// Plain records of the bare readings: fixed character fields, amounts, dates as numbers.
struct TDataCru {
    int dia = 0, mes = 0, ano = 0;
};

// The n digits at p as a number in place; false on anything that is not a digit.
bool Digitos(const char* p, int n, long long& v) {
    v = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned d = unsigned(p[i] - '0');
        if (d > 9) return false;
        v = v * 10 + d;
    }
    return true;
}

// "ddmmyyyy" or "ddmmyy" at p in place; all zeros is no date; false on a bad one.
bool DataCrua(const char* p, int n, TDataCru& d) {
    long long dia, mes, ano;
    if (!Digitos(p, 2, dia) || !Digitos(p + 2, 2, mes) || !Digitos(p + 4, n - 4, ano)) return false;
    if (dia == 0 && mes == 0 && ano == 0) return true;
    if (n == 6) ano += 2000;
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return false;
    d = {int(dia), int(mes), int(ano)};
    return true;
}

bool Valor(const char* p, int n, double& v) {
    long long centavos;
    if (!Digitos(p, n, centavos)) return false;
    v = double(centavos) / 100.0;
    return true;
}

// Calls f(line, length) for each line of the bytes, without its CR LF.
template <typename F> bool PorLinha(const QByteArray& bytes, F&& f) {
    const char* p = bytes.constData();
    const char* const fim = p + bytes.size();
    while (p < fim) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(fim - p)));
        const char* const proxima = nl ? nl + 1 : fim;
        if (!nl) nl = fim;
        if (nl > p && nl[-1] == '\r') --nl;
        if (!f(p, int(nl - p))) return false;
        p = proxima;
    }
    return true;
}

struct TCru {
    char nosso[11], documento[16], seu[26];
    double valor = 0, pago = 0, recebido = 0;
    TDataCru vencimento, ocorrencia, credito;
};

// The bare CNAB 240 reading: a C loop over the file's bytes that takes the same fields of the
// T and U segments as the engine (nosso número, document, own number, due date and amount of T;
// paid and received amounts, occurrence and credit dates of U), memcpy for the texts and the
// digits and dates parsed in place (a non-digit stops it), into preallocated plain records.
bool RetornoCru(const QByteArray& bytes, std::vector<TCru>& titulos) {
    titulos.clear();
    titulos.reserve(size_t(bytes.size() / 484));
    return PorLinha(bytes, [&](const char* l, int n) {
        if (n < 240 || l[7] != '3') return true;
        if (l[13] == 'T') {
            TCru& t = titulos.emplace_back();
            std::memcpy(t.nosso, l + 44, 10), t.nosso[10] = 0;
            std::memcpy(t.documento, l + 58, 15), t.documento[15] = 0;
            std::memcpy(t.seu, l + 105, 25), t.seu[25] = 0;
            return Valor(l + 81, 15, t.valor) && DataCrua(l + 73, 8, t.vencimento);
        }
        if (titulos.empty()) return true;
        TCru& t = titulos.back();
        return Valor(l + 77, 15, t.pago) && Valor(l + 92, 15, t.recebido) &&
               DataCrua(l + 137, 8, t.ocorrencia) && DataCrua(l + 145, 8, t.credito);
    });
}

// Whether the bare loop's bytes are the engine's from `inicio` on (the engine's header lines
// before them, its trailer lines after).
bool MesmosBytes(const QByteArray& motor, qsizetype inicio, size_t crus) {
    const std::vector<char>& destino = Destino();
    return crus <= destino.size() && inicio + qsizetype(crus) <= motor.size() &&
           std::memcmp(motor.constData() + inicio, destino.data(), crus) == 0;
}

// The engine's side and the bare loop by turns, five runs each after a run of each that warms
// the caches, the engine first in every other turn: the median milliseconds of each.
template <typename F, typename G> std::pair<double, double> Alternadas(F&& motor, G&& cru) {
    motor();
    cru();
    std::vector<double> m, c;
    for (int i = 0; i < 5; ++i)
        for (int lado = 0; lado < 2; ++lado) {
            const bool doMotor = (lado == 0) == (i % 2 == 0);
            QElapsedTimer relogio;
            relogio.start();
            if (doMotor)
                motor();
            else
                cru();
            (doMotor ? m : c).push_back(relogio.nsecsElapsed() / 1e6);
        }
    std::sort(m.begin(), m.end());
    std::sort(c.begin(), c.end());
    return {m[m.size() / 2], c[c.size() / 2]};
}

// The bare CNAB 400 remittance: each title's 400-character detail (agreement of seven digits),
// byte for byte the engine's (the same own number, nosso número, document, due date, amount,
// issue date, payer's document, and name, address, city and state in capitals, CEP and
// sequence) and its type-5 record, formatted with memcpy, memset and a digit writer into one
// preallocated buffer, then one fwrite.
size_t Remessa400Crua(const std::vector<TTituloCru>& titulos) {
    static std::vector<char> saida;
    saida.resize(titulos.size() * 2 * 402);
    char* p = saida.data();
    int seq = 1;
    char nosso[17];
    std::memcpy(nosso, "7654321", 7);
    for (const TTituloCru& t : titulos) {
        Zeros(nosso + 7, t.nosso, t.nNosso, 10);
        p = Fixo(p, "70211222333000181123450006789017654321", 38);
        p = Alinhado(p, t.seu, t.nSeu, 25);
        p = Fixo(p, nosso, 17);
        p = Fixo(p, "0000", 4);
        p = Repetido(p, ' ', 7);
        p = Repetido(p, '0', 10);
        p = Fixo(p, "     1701", 9);
        p = Alinhado(p, t.documento, t.nDocumento, 10);
        p = Data(p, t.venc, false);
        p = Numero(p, t.centavos, 13);
        p = Fixo(p, "0010000 00N", 11);
        p = Data(p, t.emissao, false);
        p = Repetido(p, '0', 63);
        p = Fixo(p, "1", 1);
        p = Zeros(p, t.cnpj, t.nCnpj, 14);
        p = Maiusculo(p, t.nome, t.nNome, 40);
        p = Maiusculo(p, t.endereco400, t.nEndereco400, 40);
        p = Repetido(p, ' ', 12);
        p = Fixo(p, t.cep, 8);
        p = Maiusculo(p, t.cidade, t.nCidade, 15);
        p = Maiusculo(p, t.uf, 2, 2);
        p = Repetido(p, ' ', 43);
        p = Numero(p, ++seq, 6);
        p = Fixo(p, "\r\n", 2);
        // the type-5 record (fine and listing) the engine writes after each detail
        p = Fixo(p, "5999", 4);
        p = Repetido(p, '0', 18);
        p = Repetido(p, ' ', 372);
        p = Numero(p, ++seq, 6);
        p = Fixo(p, "\r\n", 2);
    }
    return EscreverUmaVez(saida, size_t(p - saida.data()));
}

QStringList Retorno400De(int titulos) {
    QFile f(QStringLiteral(QELT_BUILD_DIR
                           "/testdata/gerados/collection/banks/brasil/fixtures/brasil400_convenio7.ret"));
    f.open(QIODevice::ReadOnly);
    const QStringList fixture = QString::fromLatin1(f.readAll()).split(u"\r\n"_qs, Qt::SkipEmptyParts);
    QStringList linhas{fixture.first()};
    const QString detalhe = fixture.at(1);
    for (int i = 0; i < titulos; ++i) {
        QString l = detalhe;
        l.replace(63, 17, u"7654321"_qs + PadLeft(QString::number(i + 1), 10, u'0'));
        l.replace(394, 6, PadLeft(QString::number(i + 2), 6, u'0'));
        linhas << l;
    }
    linhas << PadRight(u"9"_qs, 394) + PadLeft(QString::number(titulos + 2), 6, u'0');
    return linhas;
}

struct TCru400 {
    char nosso[11], ocorrencia[3], documento[11];
    double valor = 0, recebido = 0;
    TDataCru ocorrida, vencimento, credito;
};

// The bare CNAB 400 reading: a C loop over the file's bytes that takes the same fields of each
// detail "7" as the engine (nosso número, occurrence code and date, document, due date,
// amount, credit date, amount received), memcpy for the texts and the digits and dates parsed
// in place (a non-digit stops it), into preallocated plain records.
bool Retorno400Cru(const QByteArray& bytes, std::vector<TCru400>& titulos) {
    titulos.clear();
    titulos.reserve(size_t(bytes.size() / 402));
    return PorLinha(bytes, [&](const char* l, int n) {
        if (n < 400 || l[0] != '7') return true;
        TCru400& t = titulos.emplace_back();
        std::memcpy(t.nosso, l + 70, 10), t.nosso[10] = 0;
        std::memcpy(t.ocorrencia, l + 108, 2), t.ocorrencia[2] = 0;
        std::memcpy(t.documento, l + 116, 10), t.documento[10] = 0;
        return DataCrua(l + 110, 6, t.ocorrida) && DataCrua(l + 146, 6, t.vencimento) &&
               Valor(l + 152, 13, t.valor) && DataCrua(l + 175, 6, t.credito) &&
               Valor(l + 253, 13, t.recebido);
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TVizeBoleto boleto;
    Preparar(boleto);
    PreencherTitulos(boleto);
    const std::vector<TTituloCru> crus = TitulosCrus(boleto);
    qint64 bytes = 0;
    size_t bytesCrus = 0;
    QByteArray escrito;
    const auto [remessa, remessaCrua] = Alternadas(
        [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            boleto.GerarRemessaStream(1, buffer);
            bytes = buffer.size();
            escrito = buffer.data();
        },
        [&] { bytesCrus = RemessaCrua(crus); });
    // The bare loop writes the titles' records alone: the file's and the lot's headers (two
    // lines) and trailers aside, the bytes are the engine's.
    bool iguais = MesmosBytes(escrito, 2 * 242, bytesCrus);

    const QStringList linhas = RetornoDe(kTitulos);
    const QByteArray arquivo = Bytes(linhas);
    TVizeBoleto leitor;
    Preparar(leitor);
    std::vector<TCru> crus240;
    bool lidos = true;
    const auto [retorno, retornoCru] = Alternadas(
        [&] {
            QStringList copia = linhas;
            leitor.Banco().LerRetorno240(copia);
        },
        [&] { lidos = RetornoCru(arquivo, crus240) && lidos; });
    std::printf(
        "CNAB 240 remessa de %d títulos (%lld bytes; laço C %zu): %.2f ms; laço C %.2f ms; razão %.2f "
        "(meta: até 100 ms por 10.000 títulos)\n",
        kTitulos, bytes, bytesCrus, remessa, remessaCrua, remessa / remessaCrua);
    std::printf(
        "CNAB 240 retorno de %d títulos (%d lidos; laço C %zu): %.2f ms; laço C %.2f ms; razão %.2f\n",
        kTitulos, int(leitor.ListadeBoletos().Count()), crus240.size(), retorno, retornoCru,
        retorno / retornoCru);

    boleto.LayoutRemessa = c400;
    const auto [remessa400, remessa400Crua] = Alternadas(
        [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            boleto.GerarRemessaStream(1, buffer);
            bytes = buffer.size();
            escrito = buffer.data();
        },
        [&] { bytesCrus = Remessa400Crua(crus); });
    iguais = MesmosBytes(escrito, 402, bytesCrus) && iguais; // the header line aside
    const QStringList linhas400 = Retorno400De(kTitulos);
    const QByteArray arquivo400 = Bytes(linhas400);
    TVizeBoleto leitor400;
    Preparar(leitor400);
    std::vector<TCru400> crus400;
    const auto [retorno400, retorno400Cru] = Alternadas(
        [&] {
            QStringList copia = linhas400;
            leitor400.Banco().LerRetorno400(copia);
        },
        [&] { lidos = Retorno400Cru(arquivo400, crus400) && lidos; });
    std::printf(
        "CNAB 400 remessa de %d títulos (%lld bytes; laço C %zu): %.2f ms; laço C %.2f ms; razão %.2f "
        "(meta: até 100 ms por 10.000 títulos)\n",
        kTitulos, bytes, bytesCrus, remessa400, remessa400Crua, remessa400 / remessa400Crua);
    std::printf(
        "CNAB 400 retorno de %d títulos (%d lidos; laço C %zu): %.2f ms; laço C %.2f ms; razão %.2f\n",
        kTitulos, int(leitor400.ListadeBoletos().Count()), crus400.size(), retorno400, retorno400Cru,
        retorno400 / retorno400Cru);
    if (!lidos || crus240.size() != size_t(kTitulos) || crus400.size() != size_t(kTitulos)) {
        std::fprintf(stderr, "os laços C não leram os %d títulos\n", kTitulos);
        return 1;
    }
    if (!iguais) {
        std::fprintf(stderr, "os laços C não escreveram os bytes das remessas\n");
        return 1;
    }
    constexpr double kMsPor10000 = 100;
    const bool ok = remessa * 10000 / kTitulos <= kMsPor10000 && remessa400 * 10000 / kTitulos <= kMsPor10000;
    return ok ? 0 : 1;
}
