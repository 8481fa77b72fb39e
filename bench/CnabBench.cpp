// Benchmark, not a test: 10,000-title Banco do Brasil CNAB 240 and 400 remittances and the
// reading of 10,000-title returns, each against a bare loop that slices or joins the
// same fields in the same run. Run: build/bench/bench_cnab
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <QBuffer>
#include <QFile>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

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

// The bare remittance: the same three 240-character segments per title, from fields
// joined as they stand.
QByteArray RemessaCrua(const TVizeBoleto& boleto) {
    QByteArray saida;
    int seq = 0;
    for (const auto& item : boleto.ListadeBoletos()) {
        TVizeTitulo& t = *item;
        const QString p = u"00100013"_qs + PadLeft(QString::number(++seq), 5, u'0') +
                          u"P 01012345000000067890 "_qs +
                          PadRight(u"7654321"_qs + t.NossoNumeroArmazenado(), 20) + u"71122"_qs +
                          PadRight(t.NumeroDocumento, 15) + FormatarData(t.Vencimento(), u"ddmmyyyy"_qs) +
                          PadLeft(QString::number(qRound64(t.ValorDocumento() * 100)), 15, u'0') +
                          QString(125, u' ') + PadRight(t.SeuNumero, 25);
        const QString q = u"00100013"_qs + PadLeft(QString::number(++seq), 5, u'0') + u"Q 011"_qs +
                          PadLeft(t.Sacado.CNPJCPF, 15, u'0') + PadRight(t.Sacado.NomeSacado, 40) +
                          PadRight(t.Sacado.Logradouro + u' ' + t.Sacado.Numero, 40) + QString(15, u' ') +
                          t.Sacado.CEP + PadRight(t.Sacado.Cidade, 15) + t.Sacado.UF + QString(87, u' ');
        const QString r =
            u"00100013"_qs + PadLeft(QString::number(++seq), 5, u'0') + u"R 01"_qs + QString(223, u'0');
        for (const QString* l : {&p, &q, &r}) {
            saida += l->toLatin1();
            saida += "\r\n";
        }
    }
    return saida;
}

QStringList RetornoDe(int titulos) {
    const QString header = u"00100000         211222333000181007654321001417019  012345000000067890 "_qs +
                           PadRight(u"COMERCIO DE PECAS RIBEIRA LTDA"_qs, 30) +
                           PadRight(u"BANCO DO BRASIL"_qs, 30) + QString(10, u' ') +
                           u"211032025083000000123030"_qs;
    QStringList linhas{PadRight(header, 240), PadRight(u"00100011T"_qs, 240)};
    for (int i = 0; i < titulos; ++i) {
        const QString nosso = u"7654321"_qs + PadLeft(QString::number(i + 1), 10, u'0');
        linhas << PadRight(u"0010001300001T 06012345000000067890 "_qs + PadRight(nosso, 20) + u"7"_qs +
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

// The bare reading: the same fields sliced and converted, into plain records.
struct TCru {
    QString nosso, documento, seu;
    double valor = 0, pago = 0, recebido = 0;
    QDate vencimento, ocorrencia, credito;
};

QDate DataCrua(const QString& l, int pos) {
    return QDate(l.mid(pos + 4, 4).toInt(), l.mid(pos + 2, 2).toInt(), l.mid(pos, 2).toInt());
}

std::vector<TCru> RetornoCru(const QStringList& linhas) {
    std::vector<TCru> titulos;
    titulos.reserve(linhas.size() / 2);
    for (const QString& l : linhas) {
        if (l.size() < 14 || l[7] != u'3') continue;
        if (l[13] == u'T') {
            TCru t;
            t.nosso = l.mid(44, 10);
            t.documento = l.mid(58, 15);
            t.seu = l.mid(105, 25);
            t.valor = l.mid(81, 15).toLongLong() / 100.0;
            t.vencimento = DataCrua(l, 73);
            titulos.push_back(std::move(t));
        } else if (!titulos.empty()) {
            TCru& t = titulos.back();
            t.pago = l.mid(77, 15).toLongLong() / 100.0;
            t.recebido = l.mid(92, 15).toLongLong() / 100.0;
            t.ocorrencia = DataCrua(l, 137);
            t.credito = DataCrua(l, 145);
        }
    }
    return titulos;
}

template <typename F> double Melhor(F&& f) {
    double melhor = 1e18;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        f();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// CNAB 400, agreement of seven digits: the remittance of the same titles against a bare
// join of its detail fields, and a 10,000-title return made from a test fixture's first
// detail (written by the build's reference generators) against a bare slicing of the same
// fields.
QByteArray Remessa400Crua(const TVizeBoleto& boleto) {
    QByteArray saida;
    int seq = 1;
    for (const auto& item : boleto.ListadeBoletos()) {
        TVizeTitulo& t = *item;
        const QString d = u"70211222333000181123450006789017654321"_qs + PadRight(t.SeuNumero, 25) +
                          PadRight(u"7654321"_qs + PadLeft(t.NossoNumeroArmazenado(), 10, u'0'), 17) +
                          u"0000000000"_qs + u"017"_qs + u"01"_qs + PadRight(t.NumeroDocumento, 10) +
                          FormatarData(t.Vencimento(), u"ddmmyy"_qs) +
                          PadLeft(QString::number(qRound64(t.ValorDocumento() * 100)), 13, u'0') +
                          u"00100000"_qs + u"01N"_qs + FormatarData(t.DataDocumento, u"ddmmyy"_qs) +
                          QString(55, u'0') + u"01"_qs + PadLeft(t.Sacado.CNPJCPF, 14, u'0') +
                          PadRight(t.Sacado.NomeSacado, 37) + QString(3, u' ') +
                          PadRight(t.Sacado.Logradouro + u' ' + t.Sacado.Numero, 40) + QString(12, u' ') +
                          t.Sacado.CEP + PadRight(t.Sacado.Cidade, 15) + t.Sacado.UF + QString(40, u' ') +
                          u"00 "_qs + PadLeft(QString::number(++seq), 6, u'0');
        saida += PadRight(d, 400).toLatin1();
        saida += "\r\n";
    }
    return saida;
}

QStringList Retorno400De(int titulos) {
    QFile f(QStringLiteral(QELT_BUILD_DIR "/testdata/gerados/collection/banks/brasil/fixtures/brasil400_convenio7.ret"));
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
    QString nosso, ocorrencia, documento;
    double valor = 0, recebido = 0;
    QDate ocorrida, vencimento, credito;
};

QDate DataCrua6(const QString& l, int pos) {
    return QDate(2000 + l.mid(pos + 4, 2).toInt(), l.mid(pos + 2, 2).toInt(), l.mid(pos, 2).toInt());
}

std::vector<TCru400> Retorno400Cru(const QStringList& linhas) {
    std::vector<TCru400> titulos;
    titulos.reserve(linhas.size());
    for (const QString& l : linhas) {
        if (l.isEmpty() || l[0] != u'7') continue;
        TCru400 t;
        t.nosso = l.mid(70, 10);
        t.ocorrencia = l.mid(108, 2);
        t.ocorrida = DataCrua6(l, 110);
        t.documento = l.mid(116, 10);
        t.vencimento = DataCrua6(l, 146);
        t.valor = l.mid(152, 13).toLongLong() / 100.0;
        t.credito = DataCrua6(l, 175);
        t.recebido = l.mid(253, 13).toLongLong() / 100.0;
        titulos.push_back(std::move(t));
    }
    return titulos;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TVizeBoleto boleto;
    Preparar(boleto);
    PreencherTitulos(boleto);
    qint64 bytes = 0;
    const double remessa = Melhor([&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        bytes = buffer.size();
    });
    const double remessaCrua = Melhor([&] { bytes += RemessaCrua(boleto).size() * 0; });

    const QStringList linhas = RetornoDe(kTitulos);
    TVizeBoleto leitor;
    Preparar(leitor);
    const double retorno = Melhor([&] {
        QStringList copia = linhas;
        leitor.Banco().LerRetorno240(copia);
    });
    const double retornoCru = Melhor([&] { RetornoCru(linhas); });
    std::printf("CNAB 240 remessa de %d títulos (%lld bytes): %.1f ms; laço cru %.1f ms; razão %.2f\n",
                kTitulos, bytes, remessa, remessaCrua, remessa / remessaCrua);
    std::printf("CNAB 240 retorno de %d títulos (%d lidos): %.1f ms; laço cru %.1f ms; razão %.2f\n",
                kTitulos, int(leitor.ListadeBoletos().Count()), retorno, retornoCru, retorno / retornoCru);

    boleto.LayoutRemessa = c400;
    const double remessa400 = Melhor([&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        bytes = buffer.size();
    });
    const double remessa400Crua = Melhor([&] { bytes += Remessa400Crua(boleto).size() * 0; });
    const QStringList linhas400 = Retorno400De(kTitulos);
    TVizeBoleto leitor400;
    Preparar(leitor400);
    const double retorno400 = Melhor([&] {
        QStringList copia = linhas400;
        leitor400.Banco().LerRetorno400(copia);
    });
    const double retorno400Cru = Melhor([&] { Retorno400Cru(linhas400); });
    std::printf("CNAB 400 remessa de %d títulos (%lld bytes): %.1f ms; laço cru %.1f ms; razão %.2f\n",
                kTitulos, bytes, remessa400, remessa400Crua, remessa400 / remessa400Crua);
    std::printf("CNAB 400 retorno de %d títulos (%d lidos): %.1f ms; laço cru %.1f ms; razão %.2f\n",
                kTitulos, int(leitor400.ListadeBoletos().Count()), retorno400, retorno400Cru,
                retorno400 / retorno400Cru);
    const bool ok = remessa / remessaCrua <= 5 && retorno / retornoCru <= 5 && remessa400 / remessa400Crua <= 5 &&
                    retorno400 / retorno400Cru <= 5;
    return ok ? 0 : 1;
}
