// Benchmark, not a test: a 10,000-title Banco do Brasil CNAB 240 remittance and the
// reading of its 10,000-title return, each against a bare loop that slices or joins the
// same fields in the same run. Run: build/bench/bench_cnab
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <QBuffer>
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
    return (remessa / remessaCrua <= 5 && retorno / retornoCru <= 5) ? 0 : 1;
}
