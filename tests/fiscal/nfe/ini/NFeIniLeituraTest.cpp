// Hand-written INI texts: older names, numbering, value forms, entry tests and bad input.
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/ValoresIni.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// The texts here are fragments of a note, read without its other groups.
void Ler(TNFe& nota, const QString& ini, TpcnTipoAmbiente amb = taProducao, int tpEmis = 1) {
    TNFeIniReader r(nota);
    r.ExigirGrupos = false;
    r.Ambiente = amb;
    r.tpEmis = tpEmis;
    ASSERT_TRUE(r.LerIni(ini));
}

QString Erro(const QString& ini) {
    TNFe nota;
    try {
        TNFeIniReader r(nota);
        r.ExigirGrupos = false;
        r.LerIni(ini);
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("sem erro");
}

TEST(NFeIniValores, DecimaisComOsDoisSeparadores) {
    const std::pair<const char*, double> casos[] = {
        {"7.891,25", 7891.25}, {"7,891.25", 7891.25}, {" 12,5 ", 12.5}, {"3", 3}, {"-0,75", -0.75}};
    for (const auto& [texto, valor] : casos)
        EXPECT_DOUBLE_EQ(*DecimalIni(QString::fromLatin1(texto)), valor) << texto;
    for (const char* ruim : {"abc", "", "1.2.3", "12O,50", "NaN", "inf", "1e5", "7.89,25", "1,2,3", "1 000,5",
                             "1234567890123456", "+1,5"})
        EXPECT_FALSE(DecimalIni(QString::fromLatin1(ruim))) << ruim;
}

TEST(NFeIniValores, InteirosEDatas) {
    // decimal digits only: a hexadecimal prefix or a sign would read another number than written
    EXPECT_EQ(*InteiroIni(QStringLiteral(" 0016 ")), 16);
    for (const char* ruim : {"0x10", "$10", "0x-5", "-7", "+7", "1a", "", "1 0", "1.0"})
        EXPECT_FALSE(InteiroIni(QString::fromLatin1(ruim))) << ruim;
    EXPECT_FALSE(DataIni(QStringLiteral("0")).isValid());
    EXPECT_FALSE(DataIni(QString()).isValid());
    EXPECT_FALSE(DataIni(QStringLiteral("30/12/1899")).isValid());
    EXPECT_FALSE(DataIni(QStringLiteral("30/12/1899 00:00:00")).isValid());
    const QDateTime esperado(QDate(2024, 12, 31), QTime(23, 59, 59));
    // an offset written is kept: the moment, and the offset the note is written back with
    const QDateTime sp = DataIni(QStringLiteral("31/12/2024 23:59:59-03:00"));
    EXPECT_EQ(sp, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(FusoGuardado(sp), "-03:00");
    const QDateTime acre = DataIni(QStringLiteral("2025-03-14T10:30:00-05:00"));
    EXPECT_EQ(acre.toUTC(), QDateTime(QDate(2025, 3, 14), QTime(15, 30), Qt::UTC));
    EXPECT_EQ(acre.time(), QTime(10, 30));
    const QDateTime z = DataIni(QStringLiteral("31-12-2024 23:59:59Z"));
    EXPECT_EQ(z, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC));
    EXPECT_EQ(FusoGuardado(z), "Z");
    EXPECT_EQ(DataIni(QStringLiteral("2024-12-31T23:59:59")), esperado);
    EXPECT_EQ(DataIni(QStringLiteral("2024-12-31")), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(DataIni(QStringLiteral("31.12.2024 08:05")), QDateTime(QDate(2024, 12, 31), QTime(8, 5)));
    EXPECT_THROW(DataIni(QStringLiteral("31/02/2024")), EVizeNFeException);
    EXPECT_THROW(DataIni(QStringLiteral("amanhã")), EVizeNFeException);
    // Written with a decimal comma and day/month/year whatever the process locale.
    EXPECT_EQ(NumeroIni(4.0), QStringLiteral("4"));
    EXPECT_EQ(NumeroIni(3.1), QStringLiteral("3,1"));
    EXPECT_EQ(NumeroIni(1234.56789), QStringLiteral("1234,5679"));
    EXPECT_EQ(NumeroDuploIni(0.123456789), QStringLiteral("0,123456789"));
    EXPECT_EQ(DataTextoIni({}), QStringLiteral("30/12/1899"));
    EXPECT_EQ(DataHoraFixaTextoIni({}), QStringLiteral("30/12/1899 00:00:00"));
    EXPECT_EQ(DataHoraTextoIni(QDateTime(QDate(2026, 3, 1), QTime(0, 0))), QStringLiteral("01/03/2026"));
    EXPECT_EQ(DataHoraTextoIni(QDateTime(QDate(2026, 3, 1), QTime(9, 7, 5))),
              QStringLiteral("01/03/2026 09:07:05"));
}

TEST(NFeIniLeitura, NomesAntigosEPrecedencia) {
    TNFe n;
    Ler(n, QStringLiteral(
               "[ide]\nNaturezaOperacao=VENDA\nModelo=55\nNumero=7\n"
               "Emissao=01/02/2026\ndEmi=02/02/2026 10:00\n"
               "[emit]\nCPF=12345678909\nCNPJCPF=11222333000181\nRazao=Loja\nUF=SP\nCidadeCod=3550308\n"
               "[Destinatario]\nnro=\nNumero=12\nxCpl=\n"));
    EXPECT_EQ(n.Ide.natOp, QStringLiteral("VENDA"));
    EXPECT_EQ(n.Ide.modelo, 55);
    EXPECT_EQ(n.Ide.nNF, 7);
    EXPECT_EQ(n.Ide.dEmi, QDateTime(QDate(2026, 2, 2), QTime(10, 0))); // dEmi wins over Emissao
    EXPECT_EQ(n.Emit.CNPJCPF, QStringLiteral("11222333000181"));       // CNPJCPF wins over CPF
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("Loja"));
    EXPECT_EQ(n.Ide.cUF, 35);
    EXPECT_EQ(n.Ide.cMunFG, 3550308); // from the issuer's municipality
    EXPECT_EQ(n.Dest.EnderDest.nro, QStringLiteral("12"));
    EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(n.Ide.verProc, QStringLiteral("VIZeNFe"));
}

TEST(NFeIniLeitura, PadroesDaConfiguracaoEChavesVaziasPresentes) {
    TNFe a;
    Ler(a, QStringLiteral("[Identificacao]\nnatOp=\nSerie=\n[Emitente]\nUF=XX\n"), taHomologacao, 9);
    EXPECT_EQ(a.Ide.tpAmb, taHomologacao);
    EXPECT_EQ(TpEmisToStr(a.Ide.tpEmis), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(a.infNFe.Versao, 4.0);
    EXPECT_EQ(a.Ide.serie, 1); // empty: the default
    EXPECT_EQ(a.Ide.modelo, 65);
    EXPECT_EQ(a.Ide.cUF, 0);
    TNFe b;
    Ler(b, QStringLiteral("[Identificacao]\ntpAmb=1\n[Emitente]\nUF=SP\n"), taHomologacao);
    EXPECT_EQ(b.Ide.tpAmb, taProducao);
}

TEST(NFeIniLeitura, TextoSecoesRepetidasEMaiusculas) {
    TNFe n;
    Ler(n, QStringLiteral("lixo antes\n; comentario\n[ EMITENTE ]\n  xNome = Primeira \n"
                          "[emitente]\nxNome=Segunda\nIE=99\n[Produto001]\ncProd=A\ncprod=B\n"));
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("Primeira"));
    EXPECT_TRUE(n.Emit.IE.isEmpty());
    ASSERT_EQ(n.Det.Count(), 1);
    EXPECT_EQ(n.Det[0].Prod.cProd, QStringLiteral("A"));
}

TEST(NFeIniLeitura, ReferenciasPorTipoOuChave) {
    TNFe n;
    Ler(n, QStringLiteral("[nfref001]\ntipo=cte\nrefCTe=35260311222333000181570010000000011000000010\n"
                          "[NFref002]\nIE=123\nCPF=12345678909\n"
                          "[NFref003]\nTipo=ECF\nmod=2D\nnECF=1\nnCOO=55\n"
                          "[NFref005]\nrefNFe=X\n"));
    ASSERT_EQ(n.Ide.NFref.Count(), 3); // 004 is missing: 005 isn't looked at
    EXPECT_EQ(n.Ide.NFref[0].refCTe.size(), 44);
    EXPECT_EQ(n.Ide.NFref[1].RefNFP.IE, QStringLiteral("123"));
    EXPECT_EQ(n.Ide.NFref[1].RefNFP.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(ModECFRefToStr(n.Ide.NFref[2].RefECF.modelo), QStringLiteral("2D"));
    TNFe vazio;
    Ler(vazio, QStringLiteral("[NFref001]\nAAMM=2601\n[NFref002]\nrefNFe=X\n"));
    EXPECT_EQ(vazio.Ide.NFref.Count(), 0);
}

TEST(NFeIniLeitura, ItensListasETestesDeEntrada) {
    TNFe n;
    Ler(n, QStringLiteral(
               "[Produto001]\nCodigo=\nDescricao=Caneta\nQuantidade=2,5\nValorUnitario=1.234,5678901\n"
               "uCom=UN\n[ICMS001]\nCSOSN=102\nOrigem=1\n[PIS001]\nCST=99\nValorBase=10\nAliquota=1,65\n"
               "[IPI001]\nCST=xx\ncEnq=999\n"
               "[det002]\ncProd=B\nqTrib=3\n[Produto003]\ncProd=FIM\n[Produto004]\ncProd=D\n"
               "[pag001]\ntpag=01\nvPag=10\nvTroco=2\n[pag002]\ntpag=FIM\n"
               "[Duplicata001]\nNumero=001\nDataVencimento=2026-04-10\nValor=5\n[dup002]\nnDup=002\n"
               "[Volume001]\nMarca=ACME\n[lacres001001]\nnLacre=L1\n[Lacre001002]\nnLacre=L2\n"
               "[Volume002]\nqVol=\n"));
    ASSERT_EQ(n.Det.Count(), 2); // an empty Codigo counts; FIM ends the list
    const TProd& p = n.Det[0].Prod;
    EXPECT_EQ(p.nItem, 1);
    EXPECT_DOUBLE_EQ(p.qCom, 2.5);
    EXPECT_DOUBLE_EQ(p.vUnCom, 1234.5678901); // full value
    EXPECT_EQ(p.uTrib, QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(p.qTrib, 2.5);
    EXPECT_DOUBLE_EQ(p.vUnTrib, 1234.5678901);
    EXPECT_EQ(CSOSNIcmsToStr(n.Det[0].Imposto.ICMS.CSOSN), QStringLiteral("102"));
    EXPECT_EQ(OrigToStr(n.Det[0].Imposto.ICMS.orig), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(n.Det[0].Imposto.PIS.pPIS, 1.65);
    EXPECT_TRUE(n.Det[0].Imposto.IPI.cEnq.isEmpty()); // unknown CST ends the section
    EXPECT_DOUBLE_EQ(n.Det[1].Prod.qTrib, 3);
    EXPECT_EQ(n.Det[1].Prod.nItem, 2);
    ASSERT_EQ(n.pag.Count(), 1);
    EXPECT_DOUBLE_EQ(n.pag.vTroco, 2);
    ASSERT_EQ(n.Cobr.Dup.Count(), 2);
    EXPECT_EQ(n.Cobr.Dup[0].dVenc.date(), QDate(2026, 4, 10));
    ASSERT_EQ(n.Transp.Vol.Count(), 1);
    EXPECT_EQ(n.Transp.Vol[0].qVol, 0);
    ASSERT_EQ(n.Transp.Vol[0].Lacres.Count(), 2);
    EXPECT_EQ(n.Transp.Vol[0].Lacres[1].nLacre, QStringLiteral("L2"));
}

TEST(NFeIniLeitura, LerDuasVezesDobraAsListas) {
    const QString ini =
        QStringLiteral("[Identificacao]\nnatOp=V\n[Produto001]\ncProd=A\n[pag001]\ntpag=01\n");
    TNFe n;
    Ler(n, ini);
    Ler(n, ini);
    EXPECT_EQ(n.Det.Count(), 2);
    EXPECT_EQ(n.Det[1].Prod.nItem, 1);
    EXPECT_EQ(n.pag.Count(), 2);
    EXPECT_EQ(n.Ide.natOp, QStringLiteral("V"));
}

TEST(NFeIniLeitura, EntradaInvalida) {
    EXPECT_EQ(Erro(QString()), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(Erro(QString(255, u'a')), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(Erro(QStringLiteral("<a>b</a>")), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(Erro(QStringLiteral("/nao/existe.ini")),
              QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
    EXPECT_EQ(Erro(QStringLiteral("[Identificacao]\nindMultaJuros=7\n")),
              QStringLiteral("Valor string inválido para TindMultaJuros: 7"));
    EXPECT_EQ(Erro(QStringLiteral("[Identificacao]\ntpCompraGov=9\n")),
              QStringLiteral("Valor string inválido para TtpCompraGov: 9"));
    EXPECT_NE(Erro(QStringLiteral("[Identificacao]\ndhEmi=ontem\n")), QStringLiteral("sem erro"));
    EXPECT_EQ(Erro(QStringLiteral("[Identificacao]\ntpCompraGov=\n")), QStringLiteral("sem erro"));
    // an unreadable amount is refused by section and key, never read as 0
    for (const char* valor : {"12O,50", "1,2,3", "NaN", "1e5"})
        EXPECT_EQ(
            Erro(QStringLiteral("[Total]\nvNF=%1\n").arg(QLatin1String(valor))),
            QStringLiteral("[Total] vNF: \"%1\" não é um valor decimal válido").arg(QLatin1String(valor)));
    EXPECT_EQ(Erro(QStringLiteral("[Total]\nvNF=\n")), QStringLiteral("sem erro"));
    // a line that lost its "=" would read as an absent key, its value as 0
    EXPECT_EQ(Erro(QStringLiteral("[Total]\nvProd=3251,92\nvNF3251,92\n")),
              QStringLiteral("Linha 3 do INI, seção [Total], não é chave=valor: \"vNF3251,92\""));
    EXPECT_EQ(Erro(QStringLiteral("[Total]\n=3251,92\n")),
              QStringLiteral("Linha 2 do INI, seção [Total], não é chave=valor: \"=3251,92\""));
    // letters the note's code page lacks are named, not turned into "?"
    EXPECT_EQ(Erro(QStringLiteral("[Emitente]\nxFant=Loja\nxNome=Caf\u00e9 \u4e2d\n")),
              QStringLiteral("Caractere \"\u4e2d\" fora do Windows-1252 em [Emitente] xNome (linha 3)"));
    EXPECT_EQ(Erro(QStringLiteral("[Emitente]\nxNome=A \U0001F600\n")),
              QStringLiteral("Caractere \"\U0001F600\" fora do Windows-1252 em [Emitente] xNome (linha 2)"));
    EXPECT_EQ(Erro(QStringLiteral("[Emitente]\nxNome=Café € Œ ?\n")), QStringLiteral("sem erro"));
}

// The returned share and the change are read as the amounts they are: an unreadable one is
// refused by section and key, never read as 0; the change stands in one entry of the list.
TEST(NFeIniLeitura, DevolucaoETrocoIlegiveisSaoRecusados) {
    const struct {
        const char* ini;
        const char* erro;
    } casos[] = {
        {"[Produto001]\ncProd=1\n[impostoDevol001]\npDevol=1O\n",
         "[impostoDevol001] pDevol: \"1O\" não é um valor decimal válido"},
        {"[Produto001]\ncProd=1\n[impostoDevol001]\npDevol=10\nvIPIDevol=x\n",
         "[impostoDevol001] vIPIDevol: \"x\" não é um valor decimal válido"},
        {"[pag001]\ntpag=01\nvTroco=5,O\n", "[pag001] vTroco: \"5,O\" não é um valor decimal válido"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro(QString::fromUtf8(c.ini)), QString::fromUtf8(c.erro)) << c.ini;
    TNFe n;
    Ler(n, QStringLiteral("[Produto001]\ncProd=1\n[impostoDevol001]\npDevol=12,5\nvIPIDevol=1,25\n"
                          "[pag001]\ntpag=01\nvTroco=5\n[pag002]\ntpag=02\n"));
    EXPECT_DOUBLE_EQ(n.Det[0].pDevol, 12.5);
    EXPECT_DOUBLE_EQ(n.Det[0].vIPIDevol, 1.25);
    EXPECT_DOUBLE_EQ(n.pag.vTroco, 5);
}

// Integers are read as 64 bits and checked against their field: a wider value is refused by
// section and key, never wrapped to 32 bits.
TEST(NFeIniLeitura, InteirosForaDoCampoSaoRecusados) {
    const struct {
        const char* ini;
        const char* erro;
    } casos[] = {
        {"[ide]\nnNF=4294967297\n", "[ide] nNF: \"4294967297\" não cabe no campo (até 999999999)"},
        {"[ide]\nnNF=1000000000\n", "[ide] nNF: \"1000000000\" não cabe no campo (até 999999999)"},
        {"[ide]\nserie=99999999999\n", "[ide] Serie: \"99999999999\" não cabe no campo (até 2147483647)"},
        {"[ide]\nnNF=99999999999999999999\n",
         "[ide] nNF: \"99999999999999999999\" não é um número inteiro válido"},
        {"[ide]\nnNF=12a3\n", "[ide] nNF: \"12a3\" não é um número inteiro válido"},
        // the layout's forms only: no hexadecimal, no sign
        {"[ide]\nnNF=0x10\n", "[ide] nNF: \"0x10\" não é um número inteiro válido"},
        {"[ide]\nnNF=$10\n", "[ide] nNF: \"$10\" não é um número inteiro válido"},
        {"[ide]\nnNF=-7\n", "[ide] nNF: \"-7\" não é um número inteiro válido"},
        {"[Produto001]\ncProd=1\nvProd=-462,24\n",
         "[Produto001] vProd: \"-462,24\" não é um valor decimal válido"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro(QString::fromUtf8(c.ini)), QString::fromUtf8(c.erro)) << c.ini;
    TNFe n;
    Ler(n, QStringLiteral("[ide]\nnNF=999999999\nserie=\n"));
    EXPECT_EQ(n.Ide.nNF, 999999999);
}

TEST(NFeIniLeitura, ArquivoComOuSemMarcaDeOrdem) {
    QTemporaryDir d;
    const QString sem = d.filePath(QStringLiteral("sem.ini")), com = d.filePath(QStringLiteral("com.ini"));
    QFile f1(sem);
    ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
    f1.write("[Emitente]\r\nxNome=Cora\xe7\xe3o\r\n");
    f1.close();
    QFile f2(com);
    ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
    f2.write("\xEF\xBB\xBF[Emitente]\nxNome=Cora\xc3\xa7\xc3\xa3o\n");
    f2.close();
    for (const QString& arq : {sem, com}) {
        TNFe n;
        Ler(n, arq);
        EXPECT_EQ(n.Emit.xNome, QStringLiteral("Coração")) << arq.toStdString();
    }
    TNFe e;
    Ler(e, QStringLiteral("[Emitente]\nxNome=Cora\\xE7\\xE3o\n"));
    EXPECT_EQ(e.Emit.xNome, QStringLiteral("Coração"));
}

} // namespace
