// Every layout a bank reads, one return file each: a peer's published file where there is one,
// else the tests' own built from the bank's published positions, else the smallest file built
// from its tables. Read untouched it gives its titles; with one character lost or gained at any
// column of a detail line it is refused naming that line, a column and a field, and no title is
// taken.
#include "RetornoDeUmTitulo.h"
#include "collection/HarnessCNAB.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <map>

namespace qelt::test::boleto {
namespace {

struct TArquivoDoBanco {
    TVizeTipoCobranca banco;
    TVizeLayoutRemessa layout;
    const char* caminho;
    bool compartilhado; // below ../shared's bank files; else a fixture the build writes
    // A published sample's beneficiary document that fails its check digits, read as the harness's.
    const char* cnpjInvalido = nullptr;
};
const TArquivoDoBanco kArquivosDosBancos[] = {
    {cobBancoDoBrasil, c240, "laravel-boleto/cnab240/banco_brasil.ret", true, "02659953000176"},
    {cobBancoCresol, c240, "laravel-boleto/cnab240/cresol.ret", true},
    {cobSantander, c240, "laravel-boleto/cnab240/santander.ret", true},
    {cobSicred, c240, "brcobranca/arquivos/CNAB240SICREDI.CRT", true},
    {cobBancoDoBrasil, c400, "laravel-boleto/cnab400/banco_brasil.ret", true},
    {cobBancoCresol, c400, "laravel-boleto/cnab400/cresol.ret", true},
    {cobBradesco, c400, "laravel-boleto/cnab400/bradesco.ret", true},
    {cobBancoC6, c400, "laravel-boleto/cnab400/c6.ret", true},
    {cobSantander, c400, "laravel-boleto/cnab400/santander.ret", true},
    {cobBancoInter, c400, "laravel-boleto/cnab400/inter.ret", true},
    {cobHSBC, c400, "laravel-boleto/cnab400/hsbc.ret", true},
    {cobCaixaEconomica, c400, "laravel-boleto/cnab400/cef.ret", true},
    {cobBancoFibra, c400, "laravel-boleto/cnab400/fibra.ret", true},
    {cobBanrisul, c400, "brcobranca/arquivos/CNAB400BANRISUL.RET", true},
    {cobItau, c400, "brcobranca/arquivos/CNAB400ITAU.RET", true},
    {cobBancoDoNordeste, c400, "brcobranca/arquivos/CNAB400BANCONORDESTE.RET", true},
    {cobCrediSIS, c400, "brcobranca/arquivos/CNAB400CREDISIS.RET", true},
    {cobBancoAilos, c240, "collection/banks/ailos/fixtures/ailos240.ret", false},
    {cobBancoAilos, c400, "collection/banks/ailos/fixtures/ailos400.ret", false},
    {cobHSBC, c240, "collection/banks/hsbc/fixtures/hsbc240.ret", false},
    {cobBancoSafra, c240, "collection/banks/safra/fixtures/safra240.ret", false},
    {cobBancoDoBrasilSICOOB, c240, "collection/banks/brasil/fixtures/sicoob240.ret", false},
    {cobBancoSulcredi, c240, "collection/banks/sulcredi/fixtures/sulcredi240.ret", false},
    {cobUnicredES, c240, "collection/banks/unicred/fixtures/unicredbr240.ret", false},
    {cobUnicredES, c400, "collection/banks/unicred/fixtures/unicredbr400.ret", false},
    {cobUnicredRS, c400, "collection/banks/unicred/fixtures/unicredrs400.ret", false},
    {cobSicred, c400, "collection/banks/sicredi/fixtures/sicredi400.ret", false},
};

QByteArrayList LinhasDoArquivo(const QByteArray& conteudo) {
    QByteArrayList linhas = conteudo.split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

struct TLeituraDoBanco {
    QString erro;
    QStringList titulos; // nosso número, amount, due date, amount received
    int restantes = 0;   // titles in the list after a refusal
};

// The beneficiary the harness's (cedentePadrao), or only the one the file gives: a peer's file
// is of its own beneficiary, whose document some carry unchecked.
TLeituraDoBanco LerDoBanco(TVizeTipoCobranca banco, const QByteArrayList& linhas, bool cedentePadrao) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    if (cedentePadrao) PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    QByteArray conteudo = linhas.join("\r\n") + "\r\n";
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    TLeituraDoBanco l;
    try {
        boleto.LerRetorno(&buffer);
    } catch (const qelt::Exception& e) {
        l.erro = e.Message();
        l.restantes = boleto.ListadeBoletos().Count();
        return l;
    }
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
        const TVizeTitulo& t = *boleto.ListadeBoletos()[i];
        l.titulos << QStringLiteral("%1 %2 %3 %4")
                         .arg(t.NossoNumeroArmazenado())
                         .arg(t.ValorDocumento(), 0, 'f', 2)
                         .arg(t.Vencimento().toString(Qt::ISODate))
                         .arg(t.ValorRecebido, 0, 'f', 2);
    }
    return l;
}

bool DetalheDoLayout(const QByteArray& linha, TVizeLayoutRemessa layout) {
    if (layout == c240) return linha.size() > 13 && linha[7] == '3';
    return !linha.isEmpty() && linha[0] != '0' && linha[0] != '9';
}

// The bank number a built file carries: the bank's own, or the one it answers for.
int NumeroDoArquivo(int tipo, TVizeLayoutRemessa layout, const TVizeBancoClass& banco) {
    const struct {
        int tipo;
        TVizeLayoutRemessa layout;
        int numero;
    } kProprios[] = {
        {cobBicBanco, c400, 320},        {cobBicBanco, c240, 237},        {cobBancoCresolSCRS, c240, 237},
        {cobBancoCresolSCRS, c400, 237}, {cobSafraBradesco, c400, 422},   {cobBancoPineBradesco, c400, 643},
        {cobBancoSofisaItau, c400, 637}, {cobBancoSofisaItau, c240, 341}, {cobBancoBocomBBM, c400, 107},
    };
    for (const auto& p : kProprios)
        if (p.tipo == tipo && p.layout == layout) return p.numero;
    return banco.NumeroCorrespondente() > 0 ? banco.NumeroCorrespondente() : banco.Numero();
}

// Layouts a class offers and reads no return of (it refuses any): nothing to check.
bool SemLeitura(int tipo, TVizeLayoutRemessa layout) {
    return tipo == cobBancoCora || (layout == c240 && (tipo == cobBancoSofisaSantander || tipo == cobBS2));
}

// The file of each layout: the listed one, or the one built from the bank's tables.
std::map<std::pair<int, int>, QByteArray> ArquivosDosLayouts() {
    std::map<std::pair<int, int>, QByteArray> arquivos;
    for (const TArquivoDoBanco& a : kArquivosDosBancos) {
        QByteArray& conteudo = arquivos[{a.banco, a.layout}];
        conteudo =
            ReadFile(a.compartilhado ? SharedFile(u"oracles/banks/files/"_s + QString::fromLatin1(a.caminho))
                                     : TestFile(QString::fromLatin1(a.caminho)));
        if (a.cnpjInvalido) conteudo.replace(a.cnpjInvalido, "11222333000181");
    }
    for (int tipo = cobNenhum + 1; tipo < TipoCobrancaCount; ++tipo) {
        TVizeBoleto boleto;
        try {
            boleto.Banco().SetTipoCobranca(TVizeTipoCobranca(tipo));
        } catch (const EVizeBoleto&) {
            continue; // a kind with no bank of its own (a web service)
        }
        const TVizeBancoClass& banco = *boleto.Banco().BancoClass();
        for (const auto& [layout, variante] : {std::pair{c240, vcRetorno240}, std::pair{c400, vcRetorno400}})
            if ((banco.VariantesCNAB() & variante) && !arquivos.count({tipo, layout}) &&
                !SemLeitura(tipo, layout))
                arquivos[{tipo, layout}] =
                    RetornoDeUmTitulo(banco, layout, NumeroDoArquivo(tipo, layout, banco), u"06"_s);
    }
    return arquivos;
}

TEST(FormaDeCadaBanco, EveryLayoutRefusesACharacterLostOrGainedInAnyDetailLine) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    for (const auto& [chave, conteudo] : ArquivosDosLayouts()) {
        const auto banco = TVizeTipoCobranca(chave.first);
        const auto layout = TVizeLayoutRemessa(chave.second);
        SCOPED_TRACE(testing::Message() << "banco " << banco << " CNAB " << (layout == c240 ? 240 : 400));
        const QByteArrayList original = LinhasDoArquivo(conteudo);
        bool cedentePadrao = true;
        TLeituraDoBanco lida = LerDoBanco(banco, original, cedentePadrao);
        const QString primeiro = lida.erro;
        if (!lida.erro.isEmpty()) lida = LerDoBanco(banco, original, cedentePadrao = false);
        if (!lida.erro.isEmpty() || lida.titulos.isEmpty()) {
            ADD_FAILURE() << "o arquivo inteiro não se lê: " << primeiro.toStdString() << " / "
                          << lida.erro.toStdString();
            continue;
        }
        QStringList lidas; // damaged lines read, or refused without naming where
        for (int i = 0; i < original.size(); ++i) {
            if (!DetalheDoLayout(original[i], layout)) continue;
            const QString naLinha = QStringLiteral("linha %1: coluna ").arg(i + 1);
            // From the first column after the record's kind (CNAB 240: its segment) to the last.
            for (int coluna = layout == c240 ? 15 : 2; coluna < original[i].size(); ++coluna) {
                QByteArrayList menos = original, mais = original;
                menos[i].remove(coluna - 1, 1);
                mais[i].insert(coluna - 1, '0');
                for (const QByteArrayList* errada : {&menos, &mais}) {
                    const TLeituraDoBanco l = LerDoBanco(banco, *errada, cedentePadrao);
                    if (!l.erro.contains(naLinha) || !l.erro.contains(u"campo") || l.restantes != 0)
                        lidas << QStringLiteral("linha %1 coluna %2 %3 um caractere: %4")
                                     .arg(i + 1)
                                     .arg(coluna)
                                     .arg(errada == &menos ? u"sem" : u"com")
                                     .arg(l.erro.isEmpty() ? l.titulos.join(u"; ") : l.erro);
                }
            }
        }
        EXPECT_TRUE(lidas.isEmpty()) << lidas.size() << " casos, os primeiros:\n"
                                     << lidas.mid(0, 4).join(u"\n").toStdString();
    }
}

// A CNAB 400 line of the right width can still be a column off: a character lost at 20 and one
// gained before the sequence number moves every field between, which their kinds tell.
TEST(FormaDeCadaBanco, ACnab400DetailShiftedInsideItsWidthIsRefused) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    for (const TArquivoDoBanco& a : kArquivosDosBancos) {
        if (a.layout != c400 || !a.compartilhado) continue;
        SCOPED_TRACE(a.caminho);
        QByteArrayList linhas =
            LinhasDoArquivo(ReadFile(SharedFile(u"oracles/banks/files/"_s + QString::fromLatin1(a.caminho))));
        const bool cedentePadrao = LerDoBanco(a.banco, linhas, true).erro.isEmpty();
        ASSERT_TRUE(LerDoBanco(a.banco, linhas, cedentePadrao).erro.isEmpty());
        int i = 1;
        while (i + 1 < linhas.size() && !DetalheDoLayout(linhas[i], c400))
            ++i;
        ASSERT_LT(i + 1, linhas.size());
        linhas[i].remove(19, 1);
        linhas[i].insert(393, '0');
        const TLeituraDoBanco l = LerDoBanco(a.banco, linhas, cedentePadrao);
        EXPECT_TRUE(l.erro.contains(QStringLiteral("linha %1: coluna ").arg(i + 1)) &&
                    l.erro.contains(u"campo"))
            << (l.erro.isEmpty() ? l.titulos.join(u"; ") : l.erro).toStdString();
        EXPECT_EQ(l.restantes, 0);
    }
}

} // namespace
} // namespace qelt::test::boleto
