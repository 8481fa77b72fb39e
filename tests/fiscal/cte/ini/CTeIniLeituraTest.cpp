// The reader's conventions on small texts: numbering and stop keys, guards, defaults, value
// forms, the sections of each kind, and its failures.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/ini/CTeIniReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// The case's sections come first: a header repeated further down is ignored, so the
// default identification below counts only where the case gives none. The texts are fragments
// of a document, read without the groups they lack.
void LerTexto(const char* texto, TCTe& cte, TVersaoCTe versao = ve400) {
    // The reader fills the caller's document. With ExigirGrupos off, a text of one or two sections
    // reads through, so a case can hold just the keys it is about.
    TCTeIniReader r(cte);
    r.ExigirGrupos = false;
    // These three stand in for what the text does not say. The first case of the table gives none
    // of them and expects versao 4.0, taHomologacao and teNormal back, which come from the values
    // set here.
    r.VersaoDF = versao;
    r.Ambiente = 1;
    r.tpEmis = 1;
    // The leading line break keeps the header off the last line of the case's text. A failed
    // ASSERT_TRUE leaves this helper alone, so the caller still goes on to its own checks.
    ASSERT_TRUE(r.LerIni(QString::fromUtf8(texto) + QStringLiteral("\n[ide]\nmod=57\ntpCTe=0\n")));
}

// Returns the message of the failure, or a null QString when the read went through. QString
// compares null and empty as equal, so a test that expects "not QString()" also demands a message
// with text in it. The text goes in as given, without the identification that LerTexto appends.
QString FalhaLeitura(const QString& texto, TCTe& cte, TVersaoCTe versao = ve400) {
    TCTeIniReader r(cte);
    r.ExigirGrupos = false;
    r.VersaoDF = versao;
    try {
        // The returned bool is dropped: a read that answers false without throwing counts here as
        // no failure. An exception outside qelt::Exception is not caught and ends the test.
        r.LerIni(texto);
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

const QDateTime kZero;

struct TCasoLeitura {
    const char* nome;
    const char* texto;
    // May be empty. It seeds the document before the read, so that a group the reader skipped can
    // be told from one it read as zero or blank.
    std::function<void(TCTe&)> antes;
    // Must hold a function, since the loop calls it without a check.
    std::function<void(const TCTe&)> verificar;
    TVersaoCTe versao = ve400;
};

const TCasoLeitura kCasosLeitura[] = {
    {"so ide de um CT-e OS: padroes e configuracao do leitor",
     "[ide]\nmod=67\ntpCTe=0",
     {},
     [](const TCTe& c) {
         // The appended [ide] says mod=57. Getting 67 shows that the repeated header did not
         // overwrite the case's own section.
         EXPECT_EQ(c.ide.modelo, 67);
         EXPECT_EQ(c.infCTe.versao, 4.0);
         EXPECT_EQ(c.ide.tpAmb, taHomologacao);
         EXPECT_EQ(c.ide.tpEmis, teNormal);
         EXPECT_EQ(c.ide.verProc, QStringLiteral("VIZeCTe"));
         EXPECT_EQ(c.ide.serie, 1);
         EXPECT_EQ(c.ide.modal, mdRodoviario);
         EXPECT_EQ(c.ide.indIEToma, inContribuinte);
         // A missing emission date is accepted and stays invalid, while one that is present but
         // impossible, such as 31/02/2025, fails the read in a later test.
         EXPECT_FALSE(c.ide.dhEmi.isValid());
     }},
    {"toma4 sem xNome nao e lido", "[toma4]\nCNPJCPF=33222111000100\nIE=123",
     [](TCTe& c) { c.ide.toma4.CNPJCPF = QStringLiteral("antes"); },
     [](const TCTe& c) { EXPECT_EQ(c.ide.toma4.CNPJCPF, QStringLiteral("antes")); }},
    {"toma4 e rem sem pais",
     "[toma4]\nxNome=TOMADOR\n[rem]\nxNome=REM",
     {},
     [](const TCTe& c) {
         // The default country differs by group: without country keys the toma4 address keeps 0
         // and a blank name, while the sender's address gets 1058 and BRASIL. Sharing one default
         // between the two would break one half of this case.
         EXPECT_EQ(c.ide.toma4.enderToma.cPais, 0);
         EXPECT_EQ(c.ide.toma4.enderToma.xPais, QString());
         EXPECT_EQ(c.rem.enderReme.cPais, 1058);
         EXPECT_EQ(c.rem.enderReme.xPais, QStringLiteral("BRASIL"));
     }},
    {"ObsCont: Campo vence xCampo",
     "[ObsCont001]\nxCampo=Velho\nCampo=Novo\nTexto=T1\nxTexto=T2",
     {},
     [](const TCTe& c) {
         ASSERT_EQ(c.Compl.ObsCont.Count(), 1);
         // The winner is chosen by key name, not by position: xCampo is written before Campo and
         // xTexto after Texto, yet the names without the x are taken both times.
         EXPECT_EQ(c.Compl.ObsCont[0].xCampo, QStringLiteral("Novo"));
         EXPECT_EQ(c.Compl.ObsCont[0].xTexto, QStringLiteral("T1"));
     }},
    {"numero ausente encerra a lista",
     "[PASS001]\nxPass=A\n[PASS002]\nxPass=B\n[PASS004]\nxPass=D",
     {},
     [](const TCTe& c) { EXPECT_EQ(c.Compl.fluxo.pass.Count(), 2); }},
    {"chave de parada vazia encerra a lista",
     "[PASS001]\nxPass=A\n[PASS002]\nxPass=\n[PASS003]\nxPass=C",
     {},
     [](const TCTe& c) { EXPECT_EQ(c.Compl.fluxo.pass.Count(), 1); }},
    {"autXML: so digitos, e sem digito encerra",
     "[autXML01]\nCNPJCPF=11.222.333/0001-81\n[autXML02]\nCNPJCPF=nenhum\n[autXML03]\nCNPJCPF=12345678909",
     {},
     [](const TCTe& c) {
         // Punctuation is stripped, so 11.222.333/0001-81 becomes 14 digits. The second value,
         // "nenhum", leaves nothing after stripping and acts as an empty stop key, so the third
         // section is not reached although its number is good.
         ASSERT_EQ(c.autXML.Count(), 1);
         EXPECT_EQ(c.autXML[0].CNPJCPF, QStringLiteral("11222333000181"));
     }},
    {"entrega no periodo, com datas em tracos e pontos",
     "[compl]\nTipoData=4\ntpPer=4\ndIni=14-03-2025\ndFim=16.03.2025\nTipoHora=1\ntpHor=1\nhProg=08:30",
     {},
     [](const TCTe& c) {
         const TEntrega& e = c.Compl.Entrega;
         // TipoData=4 selects the period, so dIni and dFim are the dates read. Both are in day,
         // month, year order, and dashes and dots serve as separators as well as slashes.
         EXPECT_EQ(e.TipoData, tdNoPeriodo);
         EXPECT_EQ(e.noPeriodo.dIni.date(), QDate(2025, 3, 14));
         EXPECT_EQ(e.noPeriodo.dFim.date(), QDate(2025, 3, 16));
         // The hour has its own selector, TipoHora=1, and is accepted without seconds.
         EXPECT_EQ(e.comHora.hProg.time(), QTime(8, 30));
     }},
    {"sem TipoData nenhuma data e lida",
     "[compl]\ndProg=14/03/2025",
     {},
     [](const TCTe& c) {
         EXPECT_EQ(c.Compl.Entrega.TipoData, tdNaoInformado);
         // The date in the text is good. It is left out because the selector is absent, not
         // because it could not be read.
         EXPECT_FALSE(c.Compl.Entrega.comData.dProg.isValid());
     }},
    {"secao repetida adiante e ignorada",
     "[emit]\nxNome=PRIMEIRO\n[rem]\nxNome=R\n[emit]\nxNome=SEGUNDO\nIE=9",
     {},
     [](const TCTe& c) {
         EXPECT_EQ(c.Emit.xNome, QStringLiteral("PRIMEIRO"));
         // IE appears just in the second [emit]. It stays blank because the repeated section is
         // dropped whole, rather than merged key by key with the first.
         EXPECT_EQ(c.Emit.IE, QString());
     }},
    {"separadores decimais",
     "[vPrest]\nvTPrest=2.500,75\nvRec=1,23\n[Comp001]\nxNome=A\nvComp=2500.75",
     {},
     [](const TCTe& c) {
         // ValorEscalado holds the amount times 10000: 2500.75 becomes 25007500 and 1.23 becomes
         // 12300. With a comma present the dot groups thousands, as in 2.500,75; with a dot alone,
         // as in 2500.75, the dot is the decimal mark.
         EXPECT_EQ(c.vPrest.vTPrest.ValorEscalado(), 25007500);
         EXPECT_EQ(c.vPrest.vRec.ValorEscalado(), 12300);
         EXPECT_EQ(c.vPrest.Comp[0].vComp.ValorEscalado(), 25007500);
     }},
    {"cUF do estado do emitente", "[emit]\nUF=SP", {}, [](const TCTe& c) { EXPECT_EQ(c.ide.cUF, 35); }},
    {"cUF de fora dos estados", "[emit]\nUF=EX", {}, [](const TCTe& c) { EXPECT_EQ(c.ide.cUF, 0); }},
    {"dhRecbto ilegivel no protocolo e data zero",
     "[procCTe]\nnProt=135\ncStat=100\ndhRecbto=31/02/2025",
     {},
     [](const TCTe& c) {
         EXPECT_EQ(c.procCTe.cStat, 100);
         // An impossible date in the protocol is tolerated and the other keys of the section are
         // still read. The same text in dhEmi of [ide] fails the read.
         EXPECT_FALSE(c.procCTe.dhRecbto.isValid());
     }},
    {"ICMS00 e ICMS90: vence o ultimo",
     "[ICMS00]\nCST=00\nvBC=10\n[ICMS90]\nCST=90\nvBC=20\n[ICMSSN]\nindSN=0",
     {},
     [](const TCTe& c) {
         // Each ICMS section fills its own record, so both bases survive, and SituTrib follows the
         // later one. The [ICMSSN] section does not take over here because its indSN is 0.
         EXPECT_EQ(c.imp.ICMS.SituTrib, cst90);
         EXPECT_EQ(double(c.imp.ICMS.ICMS00.vBC), 10.0);
         EXPECT_EQ(double(c.imp.ICMS.ICMS90.vBC), 20.0);
     }},
    {"ICMSOutraUF e Simples Nacional",
     "[ICMSOutraUF]\nCST=90\n[ICMSSN]\nindSN=1",
     {},
     [](const TCTe& c) {
         // The two fields part ways: the record keeps the CST from its own section, while indSN=1
         // puts cstICMSSN in SituTrib.
         EXPECT_EQ(c.imp.ICMS.ICMSOutraUF.CST, cst90);
         EXPECT_EQ(c.imp.ICMS.SituTrib, cstICMSSN);
     }},
    {"ICMSUFFim todo zero nao e lido; infTribFed lido no modelo 57",
     "[ICMSUFFim]\nvBCUFFim=0\npICMSInter=0,00\n[infTribFed]\nvPIS=1,5",
     [](TCTe& c) { c.imp.ICMSUFFim.vBCUFFim = 7; },
     [](const TCTe& c) {
         // The 7 seeded before the read survives, which shows the group was skipped. Both forms of
         // zero in the text, "0" and "0,00", count as nothing informed.
         EXPECT_EQ(double(c.imp.ICMSUFFim.vBCUFFim), 7.0);
         EXPECT_EQ(double(c.imp.infTribFed.vPIS), 1.5);
     }},
    {"Imp cai sobre a secao ICMS",
     "[ICMS]\nvTotTrib=3,5\ninfAdFisco=ANTIGO",
     {},
     [](const TCTe& c) {
         // The text has no [Imp] section, so the totals are taken from [ICMS].
         EXPECT_EQ(double(c.imp.vTotTrib), 3.5);
         EXPECT_EQ(c.imp.infAdFisco, QStringLiteral("ANTIGO"));
     }},
    {"unidades de carga dentro e fora da unidade de transporte",
     "[infNFe001]\nchave=1\n[infUnidTransp001001]\nidUnidTransp=T1\n[infUnidCarga001001001]\nidUnidCarga="
     "DENTRO\n"
     "[lacUnidCarga001001001001]\nnLacre=L\n[infUnidCarga001001]\nidUnidCarga=FORA\ntpUnidCarga=3",
     {},
     [](const TCTe& c) {
         // The length of the number gives the level. infUnidCarga001001001 is NF-e 1, transport
         // unit 1, cargo unit 1; infUnidCarga001001 is cargo unit 1 directly under NF-e 1. Both
         // start with the same six digits, so the reader must keep the two lists apart.
         const TInfNFeCollectionItem& n = c.infCTeNorm.infDoc.infNFe[0];
         ASSERT_EQ(n.infUnidTransp.Count(), 1);
         // The text gives no tpUnidTransp, so this is the default for the field.
         EXPECT_EQ(n.infUnidTransp[0].tpUnidTransp, utRodoTracao);
         ASSERT_EQ(n.infUnidTransp[0].infUnidCarga.Count(), 1);
         EXPECT_EQ(n.infUnidTransp[0].infUnidCarga[0].idUnidCarga, QStringLiteral("DENTRO"));
         EXPECT_EQ(n.infUnidTransp[0].infUnidCarga[0].lacUnidCarga.Count(), 1);
         ASSERT_EQ(n.infUnidCarga.Count(), 1);
         EXPECT_EQ(n.infUnidCarga[0].idUnidCarga, QStringLiteral("FORA"));
         EXPECT_EQ(n.infUnidCarga[0].tpUnidCarga, ucPallet);
     }},
    {"dono do veiculo na propria secao do veiculo",
     "[Rodo]\nRNTRC=1\n[veic001]\nRENAVAM=9\nUF=MG\nCNPJ=98765432100\nxNome=DONO\ntpProp=T",
     {},
     [](const TCTe& c) {
         const TVeicCollectionItem& v = c.infCTeNorm.rodo.veic[0];
         // No owner section exists here: the owner's keys stand beside those of the vehicle, and
         // one UF key serves for the owner too. The key CNPJ also takes an 11 digit number.
         EXPECT_EQ(v.tpProp, tpTerceiro);
         EXPECT_EQ(v.Prop.CNPJCPF, QStringLiteral("98765432100"));
         EXPECT_EQ(v.Prop.xNome, QStringLiteral("DONO"));
         EXPECT_EQ(v.Prop.UF, QStringLiteral("MG"));
     }},
    {"aereo sem CL nao e lido",
     "[aereo]\nnMinu=12\nnOCA=34",
     {},
     [](const TCTe& c) {
         // Without the CL key the whole section is passed over, so keys that are present and
         // readable, such as nMinu=12, leave no trace.
         EXPECT_EQ(c.infCTeNorm.aereo.nMinu, 0);
         EXPECT_EQ(c.infCTeNorm.aereo.nOCA, QString());
     }},
    {"vagoes no leitor de 2.00",
     "[ferrov]\ntpTraf=0\nidTrem=T9\n[detVag001]\nnVag=1\n[detVag002]\nnVag=2",
     {},
     [](const TCTe& c) {
         EXPECT_EQ(c.infCTeNorm.ferrov.idTrem, QStringLiteral("T9"));
         EXPECT_EQ(c.infCTeNorm.ferrov.detVag.Count(), 2);
     },
     ve200},
    {"documentos anteriores: papel e eletronico do mesmo emissor",
     "[DocAnt001]\nxNome=ANTERIOR\n[idDocAnt001001]\nnDoc=5\n[idDocAntPap001002]\nnDoc=6\n"
     "[idDocAntEle001001]\nchCTe=K1",
     {},
     [](const TCTe& c) {
         const TEmiDocAntCollectionItem& e = c.infCTeNorm.docAnt.emiDocAnt[0];
         // The two paper documents are gathered in one idDocAnt, although one section is named
         // idDocAnt and the other idDocAntPap. The electronic one gets a second idDocAnt of its
         // own, hence two entries for three sections.
         ASSERT_EQ(e.idDocAnt.Count(), 2);
         EXPECT_EQ(e.idDocAnt[0].idDocAntPap.Count(), 2);
         EXPECT_EQ(e.idDocAnt[1].idDocAntEle[0].chCTe, QStringLiteral("K1"));
     }},
    {"simplificado: listas do detalhe pelo numero do detalhe",
     "[ide]\nmod=57\ntpCTe=5\n[det001]\ncMunIni=1\n[Comp001001]\nxNome=A\n[Comp001002]\nxNome=B\n[det002]"
     "\ncMunIni=2\n"
     "[Comp002001]\nxNome=C\n[infNFe002001]\nchave=N\n[infUnidTransp002001001]\nidUnidTransp=T\n"
     "[infDocAnt002001]\nchCTe=K\n[infNFeTranspParcial002001001]\nchNFe=P",
     {},
     [](const TCTe& c) {
         // The first three digits name the detail: Comp001001 and Comp001002 belong to det001,
         // Comp002001 to det002. A third level adds three more, so infNFeTranspParcial002001001 is
         // entry 1 of previous document 1 of detail 2.
         ASSERT_EQ(c.det.Count(), 2);
         EXPECT_EQ(c.det[0].Comp.Count(), 2);
         EXPECT_EQ(c.det[1].Comp.Count(), 1);
         ASSERT_EQ(c.det[1].infNFe.Count(), 1);
         EXPECT_EQ(c.det[1].infNFe[0].infUnidTransp.Count(), 1);
         ASSERT_EQ(c.det[1].infdocAnt.Count(), 1);
         // tpPrest is not in the text, and the default stays tpTotal even with a partial NF-e
         // listed below it.
         EXPECT_EQ(c.det[1].infdocAnt[0].tpPrest, tpTotal);
         EXPECT_EQ(c.det[1].infdocAnt[0].infNFeTranspParcial.Count(), 1);
     }},
    {"CT-e OS: o ultimo veiculo vence; referencias de papel e de BP-e; componente de valor zero",
     "[ide]\nmod=67\ntpCTe=0\n[RodoOS]\nTAF=1\n[veic001]\nplaca=AAA1111\n[veic002]\nplaca=BBB2222\nUF=RJ\n"
     "[prop002]\nCNPJCPF=1\n[infDocRef001]\nchBPe=BPE\n[infDocRef002]\nnDoc=10\nserie=1\ndEmi=14/03/2025\n"
     "[infGTVe001]\nchCTe=G\n[infGTVeComp001001]\nvComp=0\n[infGTVeComp001002]\nvComp=",
     {},
     [](const TCTe& c) {
         const TInfCTeNorm& n = c.infCTeNorm;
         // The model has room for one vehicle, so each numbered section replaces the one before
         // it.
         EXPECT_EQ(n.rodoOS.veic.placa, QStringLiteral("BBB2222"));
         // Unlike the [Rodo] case above, the vehicle's UF=RJ is not passed on to an owner who has
         // a [prop002] section without one.
         EXPECT_EQ(n.rodoOS.veic.prop.UF, QString());
         ASSERT_EQ(n.infDocRef.Count(), 2);
         EXPECT_EQ(n.infDocRef[0].chBPe, QStringLiteral("BPE"));
         EXPECT_EQ(n.infDocRef[1].nDoc, QStringLiteral("10"));
         EXPECT_EQ(n.infDocRef[1].dEmi.date(), QDate(2025, 3, 14));
         ASSERT_EQ(n.infGTVe.Count(), 1);
         // A component with vComp=0 is an entry; an empty vComp is the stop key. Testing the
         // amount for zero instead of the text for blank would lose the first.
         EXPECT_EQ(n.infGTVe[0].Comp.Count(), 1);
     }},
};

} // namespace

// Each row gets a fresh document and goes through seed, read and check in that order. A failed
// ASSERT inside a row's function leaves that function alone, so later rows still run, and the
// trace names the row at fault. An exception from the reader is not caught here and stops the
// table.
TEST(CTeIniLeitura, CasosDoFormato) {
    for (const TCasoLeitura& caso : kCasosLeitura) {
        SCOPED_TRACE(caso.nome);
        TCTe cte;
        if (caso.antes) caso.antes(cte);
        LerTexto(caso.texto, cte, caso.versao);
        caso.verificar(cte);
    }
}

TEST(CTeIniLeitura, FalhasParamALeituraComOQueJaFoiLido) {
    {
        // The date fails the read; the keys before it stay, those after it are not read.
        TCTe cte;
        EXPECT_NE(FalhaLeitura(QStringLiteral("[ide]\nnatOp=FRETE\ndhEmi=31/02/2025\ntpImp=2\n"), cte),
                  QString());
        EXPECT_EQ(cte.ide.natOp, QStringLiteral("FRETE"));
        EXPECT_EQ(cte.ide.tpImp, TpcnTipoImpressao{});
    }
    {
        TCTe cte;
        // The number 55 is well formed but is no member of the enumeration for the paper invoice
        // model, so the conversion refuses it. The comparison is exact, type name included.
        EXPECT_EQ(FalhaLeitura(QStringLiteral("[ide]\nmod=57\n[infNF001]\nmod=55\n"), cte),
                  QStringLiteral("Valor string inválido para TpcteModeloNF: 55"));
    }
    {
        TCTe cte;
        // Read as 2.00, the version the table uses for its wagon case. "X1" is not a number, and
        // the wagon number is refused rather than turned into 0.
        EXPECT_NE(FalhaLeitura(QStringLiteral("[ide]\nmod=57\n[ferrov]\ntpTraf=0\n[detVag001]\nnVag=X1\n"),
                               cte, ve200),
                  QString());
    }
    {
        TCTe cte;
        // TipoHora=1 puts hProg in use, as in the delivery case of the table, so the impossible
        // 25:99 reaches the time conversion and fails.
        EXPECT_NE(FalhaLeitura(QStringLiteral("[ide]\nmod=57\n[compl]\nTipoHora=1\nhProg=25:99\n"), cte),
                  QString());
    }
    TCTe cte;
    const QString invalida = QStringLiteral("String INI informada não é válida.");
    // The first two inputs are refused as INI text: a long run of letters without any section, and
    // a tagged text. The third is short and shaped like a path, so it gets as far as the file
    // lookup and has another message.
    EXPECT_EQ(FalhaLeitura(QString(300, u'a'), cte), invalida);
    EXPECT_EQ(FalhaLeitura(QStringLiteral("<a>b</a>"), cte), invalida);
    EXPECT_EQ(FalhaLeitura(QStringLiteral("/nao/existe.ini"), cte),
              QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
}

// A number that is not one, or does not fit its field, fails the read naming section and
// key; amounts are checked before they are scaled, integers read as 64 bits.
TEST(CTeIniLeitura, NumerosQueNaoCabemSaoRecusados) {
    // Each row pairs a text with its exact message. 12345678901234 has 14 whole digits against a
    // limit of 13. 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, so the range test has to
    // come before the narrowing. "12O.50" has a letter O in place of the zero.
    const struct {
        const char* ini;
        const char* erro;
    } casos[] = {
        {"[vPrest]\nvTPrest=99999999999999999999",
         "[vPrest] vTPrest: \"99999999999999999999\" não é um valor decimal válido"},
        {"[vPrest]\nvTPrest=12345678901234,00",
         "[vPrest] vTPrest: \"12345678901234,00\" passa dos 13 dígitos inteiros de um valor"},
        {"[vPrest]\nvRec=1,2,3", "[vPrest] vRec: \"1,2,3\" não é um valor decimal válido"},
        {"[vPrest]\nvRec=12O.50", "[vPrest] vRec: \"12O.50\" não é um valor decimal válido"},
        {"[vPrest]\nvRec=12a3", "[vPrest] vRec: \"12a3\" não é um valor decimal válido"},
        {"[ide]\nnCT=99999999999", "[ide] nCT: \"99999999999\" não cabe no campo (até 999999999)"},
        {"[ide]\ncCT=4294967297", "[ide] cCT: \"4294967297\" não cabe no campo (até 2147483647)"},
        {"[ide]\nnCT=7x", "[ide] nCT: \"7x\" não é um número inteiro válido"},
        // signs and other bases read another number than the one written
        {"[ide]\nnCT=-7", "[ide] nCT: \"-7\" não é um número inteiro válido"},
        {"[ide]\nnCT=0x10", "[ide] nCT: \"0x10\" não é um número inteiro válido"},
        {"[vPrest]\nvTPrest=-462,24",
         "[vPrest] vTPrest: \"-462,24\" não é um valor válido: valores não têm sinal"},
        // a line that lost its "=" would read as an absent key, its value as 0
        {"[vPrest]\nvTPrest221,19", "Linha 2 do INI, seção [vPrest], não é chave=valor: \"vTPrest221,19\""},
    };
    for (const auto& c : casos) {
        TCTe cte;
        EXPECT_EQ(FalhaLeitura(QString::fromUtf8(c.ini) + QStringLiteral("\n[ide]\nmod=57\n"), cte),
                  QString::fromUtf8(c.erro))
            << c.ini;
    }
    TCTe cte;
    // The largest values that still fit: 13 whole digits, where 9999999999999.99 times 10000 gives
    // 99999999999999900, and the nine digit ceiling of nCT. This keeps the limits above from being
    // tightened by one.
    LerTexto("[vPrest]\nvTPrest=9.999.999.999.999,99\n[ide]\nnCT=999999999", cte);
    EXPECT_EQ(cte.vPrest.vTPrest.ValorEscalado(), 99999999999999900);
    EXPECT_EQ(cte.ide.nCT, 999999999);
}

TEST(CTeIniLeitura, TextoNuncaEToradoComoCaminhoEArquivoELido) {
    QTemporaryDir dir;
    // A real file whose name also looks like INI text, so the reader has to choose between the two
    // meanings.
    const QString nome = dir.filePath(QStringLiteral("[ide]=x"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ide]\r\nmod=64\r\n");
    // Closing writes out the buffered bytes; the copy made below would otherwise miss them.
    f.close();
    TCTe texto; // texts of an identification alone
    TCTeIniReader leitor(texto);
    leitor.ExigirGrupos = false;
    // If the name were opened as a path, the 64 inside the file would come back.
    leitor.LerIni(nome);
    EXPECT_EQ(texto.ide.modelo, 57); // the name itself was read as a text without keys of ide
    const QString arquivo = dir.filePath(QStringLiteral("cte.ini"));
    // The same bytes under a plain name, so the name alone accounts for the different result. The
    // file has CRLF line ends, which must not stick to the value 64.
    ASSERT_TRUE(QFile::copy(nome, arquivo));
    TCTe lido;
    TCTeIniReader leitorArquivo(lido);
    leitorArquivo.ExigirGrupos = false;
    leitorArquivo.LerIni(arquivo);
    EXPECT_EQ(lido.ide.modelo, 64);
}
