// Records filled and read by field key: values given by key or taken from the title, the
// refusals that name record and field, tables that state only their differences by key, and
// the reader's positions taken from a bank's records read.
#include "PreparoCodigoBarras.h"
#include "collection/BancoClass.h"
#include "collection/DescricoesDados.h"
#include "collection/HarnessCNAB.h"
#include "collection/RegistroCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace qelt::collection;
using namespace qelt::test::boleto;
using DescricoesDados::TRegistrosDados;

const QByteArray kTeste = "registro\tX\tteste\t39\n"
                          "1\t6\tN\ttitulo.vencimento\n"
                          "7\t19\tN\ttitulo.valor\n"
                          "20\t27\tN\tsacado.cep\n"
                          "28\t30\tN\tbanco\n"
                          "31\t35\tN\tprazo\t42\n"
                          "36\t37\tK\tfixo\tAB\n"
                          "38\t39\tA\tlivre\n";

TEST(CamposPorChave, ValuesByKeyTheRestFromTheTitleOrTheDefault) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    const TRegistrosDados dados(kTeste, u"teste"_qs);
    const TDescricaoRegistro& x = *dados.Registro(u"X"_qs);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();

    TRegistroCNAB r(x, banco.Fontes(&t));
    // a field no one set, without source or default, names itself
    try {
        (void)r.Texto();
        ADD_FAILURE() << "incomplete record written";
    } catch (const ERegistroCNAB& e) {
        EXPECT_TRUE(e.Message().contains(u"livre")) << e.Message().toStdString();
    }
    r.Campo(u"livre", u"zz");
    EXPECT_EQ(r.Texto(), u"150425"
                         u"0000000015000"
                         u"01430000"
                         u"756"
                         u"00042"
                         u"AB"
                         u"zz"_qs);

    // a value given wins over the source and the default
    TRegistroCNAB dado(x, banco.Fontes(&t));
    dado.Campo(u"livre", u"a").Campo(u"banco", 1).Campo(u"prazo", 7).Data(u"titulo.vencimento", QDate());
    EXPECT_EQ(dado.Texto().mid(0, 6), u"000000"_qs);
    EXPECT_EQ(dado.Texto().mid(27, 8), u"00100007"_qs);

    // unknown keys, constants and numbers past their field are refused
    TRegistroCNAB recusa(x, banco.Fontes(&t));
    EXPECT_THROW(recusa.Campo(u"nao.existe", 1), ERegistroCNAB);
    EXPECT_THROW(recusa.Campo(u"fixo", u"CD"), ERegistroCNAB);
    EXPECT_THROW(recusa.Campo(u"banco", 1234), ERegistroCNAB);
    EXPECT_THROW(recusa.Valor(u"titulo.valor", 1e12), ERegistroCNAB);
    t.SetValorDocumento(1e12); // nor is the title's own amount cut
    TRegistroCNAB grande(x, banco.Fontes(&t));
    grande.Campo(u"livre", u"a");
    EXPECT_THROW((void)grande.Texto(), ERegistroCNAB);
    // the title's sources need a title
    TRegistroCNAB semTitulo(x, banco.Fontes());
    semTitulo.Campo(u"livre", u"a");
    EXPECT_THROW((void)semTitulo.Texto(), EVizeBoleto);
}

// A file's header takes its moment, number, versions and the beneficiary's kind by key; the
// numbers are zero-filled also in a text field, as a number given by key is.
TEST(CamposPorChave, TheFilesHeaderKeysComeFromTheBankAndTheClock) {
    const TRelogioFixo relogio;
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    PreencherCedentePadrao(boleto);
    TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    banco.SetLayoutVersaoArquivo(81);
    banco.SetLayoutVersaoLote(40);
    banco.SetDensidadeGravacao(u"01600"_qs);
    const TRegistrosDados dados("registro\tH\th\t39\n"
                                "1\t6\tA\tarquivo.data\n"
                                "7\t14\tB\n"
                                "15\t20\tN\tarquivo.hora\n"
                                "21\t25\tA\tremessa.numero\n"
                                "26\t28\tA\tarquivo.versao\n"
                                "29\t30\tN\tlote.versao\n"
                                "31\t35\tA\tarquivo.densidade\n"
                                "36\t37\tA\tcedente.tipo_inscricao\n"
                                "38\t39\tB\n",
                                u"teste"_qs);
    const TDescricaoRegistro& h = *dados.Registro(u"H"_qs);
    const auto texto = [&](std::optional<int> numero) {
        TRegistroCNAB r(h, banco.Fontes(nullptr, numero));
        return r.Texto();
    };
    boleto.Cedente().SetTipoInscricao(pJuridica);
    EXPECT_EQ(texto(7), u"100325"
                        u"        "
                        u"102030"
                        u"00007"
                        u"081"
                        u"40"
                        u"01600"
                        u"02"
                        u"  "_qs);
    boleto.Cedente().SetTipoInscricao(pFisica);
    EXPECT_EQ(texto(7).mid(35, 2), u"01"_qs);

    // no number given: the record says which field lacks it; one too long is refused, not cut
    try {
        (void)texto(std::nullopt);
        ADD_FAILURE() << "header written without its number";
    } catch (const EVizeBoleto& e) {
        EXPECT_TRUE(e.Message().contains(u"remessa.numero")) << e.Message().toStdString();
    }
    EXPECT_THROW((void)texto(123456), ERegistroCNAB);
    banco.SetLayoutVersaoLote(100);
    EXPECT_THROW((void)texto(7), ERegistroCNAB);
}

// The guarantor's address by key, its CEP as digits.
TEST(CamposPorChave, TheGuarantorsAddressComesFromTheTitle) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloComAvalista(t);
    TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    a.Logradouro = u"Av Brasil"_qs;
    a.Numero = u"12"_qs;
    a.Complemento = u"sl 3"_qs;
    a.Bairro = u"Luz"_qs;
    a.CEP = u"01001-000"_qs;
    a.Cidade = u"Sao Paulo"_qs;
    a.UF = u"SP"_qs;
    const TRegistrosDados dados("registro\tA\ta\t39\n"
                                "1\t9\tA\tavalista.logradouro\n"
                                "10\t12\tA\tavalista.numero\n"
                                "13\t16\tA\tavalista.complemento\n"
                                "17\t19\tA\tavalista.bairro\n"
                                "20\t27\tN\tavalista.cep\n"
                                "28\t37\tA\tavalista.cidade\n"
                                "38\t39\tA\tavalista.uf\n",
                                u"teste"_qs);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    TRegistroCNAB r(*dados.Registro(u"A"_qs), banco.Fontes(&t));
    EXPECT_EQ(r.Texto(), u"Av Brasil"
                         u"12 "
                         u"sl 3"
                         u"Luz"
                         u"01001000"
                         u"Sao Paulo "
                         u"SP"_qs);
}

TEST(CamposPorChave, ATableStatesItsDifferencesByKey) {
    const TRegistrosDados dados("registro\tH\tteste header\t240\tfebraban=HeaderArquivo\n"
                                "73\t102\tA\tbanco.nome\n"
                                "103\t132\tA\tcedente.nome\n"
                                "retorno\tT\tteste T\t240\tbase=febraban:RetornoT\n"
                                "0\t0\tN\ttitulo.caracteristica\n"
                                "75\t82\tN\ttitulo.vencimento\n"
                                "58\t58\tN\ttitulo.carteira\n",
                                u"teste"_qs);
    const TDescricaoRegistro& h = *dados.Registro(u"H"_qs);
    ASSERT_TRUE(h.Campo(u"cedente.nome"));
    EXPECT_EQ(h.Campo(u"cedente.nome")->de, 103);
    EXPECT_EQ(h.Campo(u"banco.nome")->de, 73);
    EXPECT_EQ(h.Campo(u"agencia")->de, 53); // what the bank does not state is FEBRABAN's

    const TDescricaoRegistro& t = *dados.Registro(u"T"_qs);
    EXPECT_EQ(t.Campo(u"titulo.vencimento")->de, 75);
    EXPECT_EQ(t.Campo(u"titulo.vencimento")->Largura(), 8);
    EXPECT_EQ(t.Campo(u"titulo.caracteristica")->de, 0);
    EXPECT_EQ(t.Campo(u"titulo.carteira")->de, 58); // a record read may overlap
    EXPECT_EQ(t.Campo(u"titulo.valor")->de, 82);

    // a key given twice is no key
    const TRegistrosDados repetido("registro\tR\tr\t39\n1\t1\tA\tx\n2\t39\tA\tx\n", u"teste"_qs);
    TRegistroCNAB r(*repetido.Registro(u"R"_qs));
    EXPECT_THROW(r.Campo(u"x", u"1"), ERegistroCNAB);
}

// FEBRABAN's records read are the positions the one reader has always taken, so a bank
// without records of its own reads as before.
TEST(CamposPorChave, FebrabansRecordsReadAreTheReadersPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    const auto posicao = [](QStringView registro, QStringView chave) {
        const TCampoCNAB* c = DescricoesDados::Registro(u"febraban", registro).Campo(chave);
        return c ? TPosicao{c->de, c->Largura()} : TPosicao{};
    };
    const auto igual = [](TPosicao a, TPosicao b) { return a.pos == b.pos && a.tamanho == b.tamanho; };
    const TLeitura240 l240;
    EXPECT_TRUE(igual(posicao(u"RetornoHeader240", u"arquivo.data"), l240.dataArquivo));
    EXPECT_TRUE(igual(posicao(u"RetornoT", u"titulo.valor"), l240.valorDocumento));
    EXPECT_TRUE(igual(posicao(u"RetornoT", u"titulo.despesa_cobranca"), l240.valorDespesaCobranca));
    EXPECT_TRUE(igual(posicao(u"RetornoU", u"credito.data"), l240.dataCredito));
    EXPECT_EQ(posicao(u"RetornoT", u"motivos").pos, l240.motivos);
    const TLeitura400 l400;
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"titulo.seu_numero"), l400.seuNumero));
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"titulo.outros_creditos"), l400.valorOutrosCreditos));
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"credito.data"), l400.dataCredito));
    // and a line is read by key
    const QString linha = QString(72, u' ') + u"Nome do Cedente"_qs;
    EXPECT_EQ(banco.Ler(linha, u"RetornoHeader240", u"cedente.nome").trimmed(), u"Nome do Cedente");
    EXPECT_THROW(banco.Ler(linha, u"RetornoHeader240", u"nao.existe"), EVizeBoleto);
}

// A value past its field stops the whole remittance, naming the bank, title, record and field,
// where a cut number would have sent the bank another CEP.
TEST(CamposPorChave, ANumberPastItsFieldStopsTheRemittanceNamingTheTitle) {
    for (const TVizeLayoutRemessa layout : {c240, c400}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSicoob);
        boleto.LayoutRemessa = layout;
        PreencherCedentePadrao(boleto);
        boleto.Cedente().Modalidade = u"01"_qs;
        PreencherTitulosPadrao(
            boleto,
            [](TVizeTitulo& t, int i) {
                if (i == 1) t.Sacado.CEP = u"80010-0001"_qs;
            },
            [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
        try {
            GerarRemessaBytes(boleto, 1);
            ADD_FAILURE() << "remittance written with a cut CEP";
        } catch (const ERegistroCNAB& e) {
            const QString m = e.Message();
            EXPECT_TRUE(m.contains(u"título NF1002") && m.contains(u"800100001") && m.contains(u"não cabe"))
                << m.toStdString();
        }
    }
}

} // namespace

namespace {

// Sicoob's table with segment P's interest and discount amounts, and segment U's, in each
// other's places.
QByteArray SicoobTrocado() {
    QFile arquivo(u":/cnab/sicoob/registros.tsv"_qs);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray texto = arquivo.readAll();
    const auto depois = [&texto](const QByteArray& cabeca, const QByteArray& linhas) {
        const qsizetype i = texto.indexOf(cabeca);
        EXPECT_GE(i, 0) << cabeca.constData();
        texto.insert(texto.indexOf('\n', i) + 1, linhas);
    };
    depois("registro\tSegmentoP\t", "127\t141\tN\tdesconto.valor\n151\t165\tN\tjuros.valor\n");
    depois("retorno\tRetornoU\t", "18\t32\tN\ttitulo.desconto\n33\t47\tN\ttitulo.juros\n");
    return texto;
}

void PrepararSicoob(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoSicoob);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Modalidade = u"01"_qs;
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

// A Sicoob CNAB 240 return of one settled title: 1.50 of interest, 2.00 of discount.
QStringList RetornoSicoob() {
    const auto linha = [](std::initializer_list<std::pair<int, QString>> campos) {
        QString l(240, u' ');
        for (const auto& [pos, texto] : campos)
            l.replace(pos - 1, texto.size(), texto);
        return l;
    };
    const QString z15(15, u'0');
    return {linha({{1, u"75600000"_qs},
                   {18, u"211222333000181"_qs},
                   {53, u"01234"_qs},
                   {59, u"000000067890"_qs},
                   {71, u"1"_qs},
                   {73, u"COMERCIO DE PECAS RIBEIRA LTDA"_qs},
                   {144, u"12032025"_qs},
                   {158, u"000001"_qs}}),
            linha({{1, u"75600011"_qs}, {18, u"2011222333000181"_qs}}),
            linha({{1, u"7560001300001T 06"_qs},
                   {40, u"00000012"_qs},
                   {58, u"1"_qs},
                   {74, u"15042025"_qs},
                   {82, u"000000000015000"_qs},
                   {106, u"1001"_qs},
                   {199, z15},
                   {214, u"0000000000"_qs}}),
            linha({{1, u"7560001300002U 06"_qs},
                   {18, u"000000000000150"_qs},
                   {33, u"000000000000200"_qs},
                   {48, z15 + z15 + u"000000000014950"_qs + u"000000000014950"_qs + z15 + z15},
                   {138, u"1604202517042025"_qs}}),
            linha({{1, u"75600015"_qs}, {18, u"000004"_qs}}),
            linha({{1, u"75699999"_qs}, {18, u"000001000006"_qs}})};
}

// Each title's interest and discount as the return gave them.
QList<std::pair<double, double>> JurosEDesconto() {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    boleto.LeCedenteRetorno = true;
    QStringList linhas = RetornoSicoob();
    boleto.Banco().LerRetorno240(linhas);
    QList<std::pair<double, double>> valores;
    for (const auto& t : boleto.ListadeBoletos())
        valores.append({t->ValorMoraJuros, t->ValorDesconto});
    return valores;
}

} // namespace

// Moving fields in a bank's table moves them in the remittance it writes and in the return
// it reads, with no change to its code.
TEST(CamposPorChave, AFieldMovedInTheTableMovesInTheRemittanceAndTheReturn) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[1];
    t.ValorMoraJuros = 1.5;
    t.ValorDesconto = 2;
    t.DataDesconto = t.Vencimento().addDays(-5);
    const auto segmentoP = [&boleto] {
        TRelogioFixo relogio;
        const QStringList linhas = boleto.GerarLinhasRemessa(1);
        return linhas.value(6); // the second title's P
    };
    const QString antes = segmentoP();
    ASSERT_EQ(antes.mid(13, 1), u"P");
    const QList<std::pair<double, double>> lidos = JurosEDesconto();
    ASSERT_FALSE(lidos.isEmpty());

    const DescricoesDados::TTrocaDeRegistros troca(u"sicoob", SicoobTrocado());
    const QString depois = segmentoP();
    EXPECT_EQ(depois.mid(126, 15), antes.mid(150, 15));
    EXPECT_EQ(depois.mid(150, 15), antes.mid(126, 15));
    EXPECT_EQ(depois.left(126) + depois.mid(141, 9) + depois.mid(165),
              antes.left(126) + antes.mid(141, 9) + antes.mid(165));
    const QList<std::pair<double, double>> trocados = JurosEDesconto();
    ASSERT_EQ(trocados.size(), lidos.size());
    bool algum = false;
    for (int i = 0; i < lidos.size(); ++i) {
        EXPECT_DOUBLE_EQ(trocados[i].first, lidos[i].second) << i;
        EXPECT_DOUBLE_EQ(trocados[i].second, lidos[i].first) << i;
        algum |= lidos[i].first != lidos[i].second;
    }
    EXPECT_TRUE(algum); // the file tells the two apart
}

namespace {

// A bank of no folder, to hand identity rows to the base.
struct TBancoIdentidade : TVizeBancoClass {
    TBancoIdentidade() : TVizeBancoClass(nullptr) {}
    using TVizeBancoClass::AplicarIdentidade;
};

} // namespace

TEST(CamposPorChave, ABanksIdentityAndCodeTablesAreItsFolders) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoRendimento);
    TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    EXPECT_EQ(banco.Numero(), 633);
    EXPECT_EQ(banco.Digito(), 2);
    EXPECT_EQ(banco.Nome(), u"RENDIMENTO"_qs);
    EXPECT_EQ(banco.TamanhoConta(), 7);
    EXPECT_EQ(banco.TamanhoAgencia(), 4); // a key the table leaves out keeps the base's value
    // the folder's remittance types, read by the base; a code the table lacks registers
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(2), toRemessaBaixar);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"01"_qs); // no table of codes

    TBancoIdentidade semPasta;
    const std::vector<std::vector<const char*>> certa{{"numero", "77"}, {"nome", "X"}};
    semPasta.AplicarIdentidade(certa, u"Identidade");
    EXPECT_EQ(semPasta.Numero(), 77);
    EXPECT_EQ(semPasta.Nome(), u"X"_qs);
    EXPECT_EQ(semPasta.VariantesCNAB(), unsigned(vcTodas));
    EXPECT_EQ(semPasta.LocalPagamento(), u"Pagar preferencialmente nas agencias do X"_qs);
    semPasta.AplicarIdentidade({{"variantes", "retorno240  remessa400"}, {"local_pagamento", "Na %1, só"}},
                               u"Identidade");
    EXPECT_EQ(semPasta.VariantesCNAB(), unsigned(vcRetorno240 | vcRemessa400));
    EXPECT_EQ(semPasta.LocalPagamento(), u"Na X, só"_qs);
    semPasta.AplicarIdentidade({{"variantes", "todas"}}, u"Identidade");
    EXPECT_EQ(semPasta.VariantesCNAB(), unsigned(vcTodas));
    for (const std::vector<const char*>& errada :
         {std::vector<const char*>{"numero", "sete"}, std::vector<const char*>{"cor", "azul"},
          std::vector<const char*>{"variantes", "remessa400 retorno999"}}) {
        try {
            semPasta.AplicarIdentidade({errada}, u"Identidade");
            ADD_FAILURE() << "identity row taken: " << errada[0];
        } catch (const EVizeBoleto& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(errada[0]))) << e.Message().toStdString();
            if (qstrcmp(errada[0], "variantes") == 0) EXPECT_TRUE(e.Message().contains(u"retorno999"));
        }
    }
    // a class over another bank's folder takes its own rows, variants included
    boleto.Banco().SetTipoCobranca(cobBancoSofisaItau);
    EXPECT_EQ(boleto.Banco().BancoClass()->VariantesCNAB(),
              unsigned(vcRemessa400 | vcRetorno400 | vcRetorno240));
    EXPECT_EQ(boleto.Banco().BancoClass()->NumeroCorrespondente(), 637);
}

namespace {

// A bank of no folder whose reader's positions a test sets.
struct TBancoLeitura : TVizeBancoClass {
    TBancoLeitura() : TVizeBancoClass(nullptr) {}
    using TVizeBancoClass::fpLeitura240;
};

} // namespace

// Seu número and the document number are read where the folder's segment T places them, and
// where the base always read them when it does not.
TEST(CamposPorChave, SegmentTPlacesSeuNumeroAndDocumentByKey) {
    QString linha(240, u' ');
    linha.replace(58, 15, u"DOCUMENTO000015"_qs);
    linha.replace(105, 25, u"SEU-NUMERO-DE-25-POSICOES"_qs);
    TBancoLeitura banco;
    EXPECT_EQ(banco.SeuNumeroRetorno240(linha), u"SEU-NUMERO-DE-25-POSICOES");
    EXPECT_EQ(banco.NumeroDocumentoRetorno240(linha), u"DOCUMENTO000015");
    banco.fpLeitura240.seuNumero = {59, 11};
    banco.fpLeitura240.numeroDocumento = {106, 10};
    EXPECT_EQ(banco.SeuNumeroRetorno240(linha), u"DOCUMENTO00");
    EXPECT_EQ(banco.NumeroDocumentoRetorno240(linha), u"SEU-NUMERO");

    // a folder's keys are its reader's positions; a folder without them keeps FEBRABAN's
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCaixaSicob);
    const TLeitura240 sicob = boleto.Banco().BancoClass()->LeituraDaTabela240();
    EXPECT_EQ(sicob.seuNumero.pos, 59);
    EXPECT_EQ(sicob.seuNumero.tamanho, 11);
    EXPECT_EQ(sicob.numeroDocumento.pos, 106);
    EXPECT_EQ(sicob.numeroDocumento.tamanho, 25);
    boleto.Banco().SetTipoCobranca(cobBancoob);
    const TLeitura240 sicoob = boleto.Banco().BancoClass()->LeituraDaTabela240();
    EXPECT_EQ(sicoob.numeroDocumento.pos, 59); // FEBRABAN's segment T
    EXPECT_EQ(sicoob.numeroDocumento.tamanho, 15);
}

namespace {

// A bank of no folder that tells a motive described by number from one described as read.
struct TBancoMotivos : TVizeBancoClass {
    TBancoMotivos() : TVizeBancoClass(nullptr) {}
    using TVizeBancoClass::LerMotivos400;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int codigo) override {
        return u"n"_qs + QString::number(codigo);
    }
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, const QString& codigo) override {
        return u"t"_qs + codigo;
    }
};

} // namespace

TEST(CamposPorChave, ACnab400DetailsMotivesReadAsTheBankReadsACode) {
    TVizeBoleto boleto;
    TBancoMotivos banco;
    const auto ler = [&](const QString& motivos, int ocorrencia, int (*numero)(QString&)) {
        QString linha(400, u' ');
        linha[294] = u'A';
        linha.replace(318, motivos.size(), motivos);
        TVizeTitulo t(&boleto);
        banco.LerMotivos400(linha, t, ocorrencia, numero, {295, 1}, {319, 10});
        QStringList lidos;
        for (qsizetype i = 0; i < t.MotivoRejeicaoComando.size(); ++i)
            lidos << t.MotivoRejeicaoComando[i] + u'=' + t.DescricaoMotivoRejeicaoComando[i];
        return lidos.join(u'|');
    };
    const auto estrito = [](QString& m) { return InteiroEstrito(m); };
    const auto brancosZero = [](QString& m) { return m.trimmed().isEmpty() ? 0 : InteiroEstrito(m); };
    EXPECT_EQ(ler(u"AB00 7"_qs, 19, nullptr), u"A=A - Aceito"); // the protest answer, no motives
    EXPECT_EQ(ler(u"  AB00 7"_qs, 3, nullptr), u"00=Sem Motivo|AB=tAB| 7=n7");
    EXPECT_EQ(ler(u""_qs, 2, nullptr), u"00=n0");     // an occurrence that always carries one
    EXPECT_EQ(ler(u""_qs, 2, brancosZero), u"  =n0"); // blanks kept as read
    EXPECT_EQ(ler(u"0012000000"_qs, 3, estrito), u"00=Sem Motivo|12=n12");
    EXPECT_THROW(ler(u"00AB000000"_qs, 3, estrito), qelt::Exception);
}

// A CNAB 400 file's header and trailer are the records the identity names, in its capitals;
// the header's own date is the boleto's, the file's date today's, and the trailer counts.
TEST(CamposPorChave, ACnab400FilesHeaderAndTrailerFollowTheIdentity) {
    const TRelogioFixo relogio;
    const QByteArray registros = "registro\tHeader400\th\t39\n"
                                 "1\t6\tA\tremessa.data\n"
                                 "7\t12\tA\tarquivo.data\n"
                                 "13\t14\tD\tmovimento.parametro\n"
                                 "15\t17\tN\tremessa.numero\n"
                                 "18\t21\tA\tcedente.nome\n"
                                 "22\t24\tA\tagencia.ultimos\n"
                                 "25\t39\tB\n"
                                 "registro\tTrailer400\tt\t39\n"
                                 "1\t3\tN\tregistro.sequencia\n"
                                 "4\t6\tN\tarquivo.registros\n"
                                 "7\t9\tN\tremessa.detalhes\n"
                                 "10\t39\tB\n";
    struct TCaso {
        TVizeTipoCobranca cobranca;
        const char16_t* pasta;
        const char16_t* cabecalho; // positions 1-24
    };
    // µ has a capital of its own (Greek) that only the full rules give; ASCII has no µ
    const TCaso casos[] = {
        {cobBradesco, u"bradesco", u"311224100325MX007AΜB 234"},
        {cobBancoInter, u"inter", u"311224100325  007AµB 234"},
        {cobBancoPefisa, u"pefisa", u"311224100325  007A B 234"},
    };
    for (const TCaso& caso : casos) {
        const DescricoesDados::TTrocaDeRegistros troca(caso.pasta, registros);
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(caso.cobranca);
        PreencherCedentePadrao(boleto);
        boleto.Cedente().Nome = u"aµb"_qs;
        boleto.Cedente().SetAgencia(u"1234"_qs); // the header's field holds its last three
        boleto.DataArquivo = QDate(2024, 12, 31);
        QStringList linhas;
        boleto.Banco().GerarRegistroHeader400(7, linhas);
        linhas << u"detalhe"_qs << u"detalhe"_qs;
        boleto.Banco().GerarRegistroTrailler400(linhas);
        ASSERT_EQ(linhas.size(), 4);
        EXPECT_EQ(linhas[0].left(24), QString::fromUtf16(caso.cabecalho))
            << QStringView(caso.pasta).toString().toStdString();
        EXPECT_EQ(linhas[3].left(9), u"004004002");
    }

    TBancoIdentidade banco;
    try {
        banco.AplicarIdentidade({{"maiusculas", "algumas"}}, u"Identidade");
        ADD_FAILURE() << "unknown capitals taken";
    } catch (const EVizeBoleto& e) {
        EXPECT_TRUE(e.Message().contains(u"algumas")) << e.Message().toStdString();
    }
}

namespace {

// A line of that width, blank but for the texts at their positions.
QString LinhaCom(int largura, std::initializer_list<std::pair<int, QString>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, texto.size(), texto);
    return linha;
}

// The folder's registros.tsv with a line of a record (after its head) in place of another, or
// with a record added at the end.
QByteArray RegistrosCom(QStringView pasta, const QByteArray& cabeca, const QByteArray& de,
                        const QByteArray& para) {
    QFile arquivo(u":/cnab/"_qs + pasta.toString() + u"/registros.tsv"_qs);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray texto = arquivo.readAll();
    if (cabeca.isEmpty()) return texto + '\n' + para;
    const qsizetype i = texto.indexOf(de, texto.indexOf(cabeca));
    EXPECT_GE(i, 0) << de.constData();
    return texto.replace(i, de.size(), para);
}

} // namespace

// A return's header is read where the folder's records place each field: the CPF of a person,
// an agreement read as a number without its zeros, and a field the header does not read leaves
// the beneficiary's own.
TEST(CamposPorChave, AReturnHeaderIsReadByKey) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LayoutRemessa = c240;
    boleto.LeCedenteRetorno = true;
    const QString header240 = LinhaCom(240, {{1, "001"},
                                             {18, "1"},
                                             {19, "00052998224725"},
                                             {33, "000123456"},
                                             {53, "01234"},
                                             {58, "5"},
                                             {59, "000000067890"},
                                             {71, "X"},
                                             {73, "FULANO DE TAL"}});
    const auto ler240 = [&] {
        boleto.Cedente().AgenciaDigito = u"7"_qs;
        QStringList linhas{header240, LinhaCom(240, {{1, "00199999"}})};
        boleto.Banco().LerRetorno240(linhas);
        const TVizeCedente& c = boleto.Cedente();
        return QStringList{c.TipoInscricao() == pFisica ? u"F"_qs : u"J"_qs,
                           OnlyNumber(c.CNPJCPF()),
                           c.Convenio,
                           c.Agencia(),
                           c.AgenciaDigito,
                           OnlyNumber(c.Conta()),
                           c.ContaDigito,
                           c.Nome}
            .join(u'|');
    };
    EXPECT_EQ(ler240(), u"F|52998224725|123456|1234|5|000000067890|X|FULANO DE TAL");
    {
        const DescricoesDados::TTrocaDeRegistros troca(
            u"brasil", RegistrosCom(u"brasil", "retorno\tRetornoHeader240\t", "58\t58\tA\tagencia.dv\n",
                                    "0\t0\tA\tagencia.dv\n"));
        EXPECT_EQ(ler240(), u"F|52998224725|123456|1234|7|000000067890|X|FULANO DE TAL");
    }

    // CNAB 400: the company code compared at its field's width, agency and account from the
    // header when it reads them
    boleto.Banco().SetTipoCobranca(cobUniprime);
    boleto.LayoutRemessa = c400;
    boleto.LeCedenteRetorno = false;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = u"12345"_qs;
    const auto ler400 = [&]() -> QString {
        QStringList linhas{
            LinhaCom(400, {{1, "02RETORNO"}, {27, "0000012345XYZ"}, {77, "099"}, {101, "0042067890"}}),
            LinhaCom(400, {{1, "9"}})};
        try {
            boleto.Banco().LerRetorno400(linhas);
            return u"lido"_qs;
        } catch (const EVizeBoleto& e) {
            return e.Message();
        }
    };
    EXPECT_EQ(ler400(), u"Código da Empresa do arquivo inválido");
    const QByteArray cabecalho = "retorno\tRetornoHeader400\tteste\t400\tbase=febraban:RetornoHeader400\n"
                                 "27\t36\tA\tcedente.codigo\n101\t104\tN\tagencia\n105\t110\tN\tconta\n";
    {
        const DescricoesDados::TTrocaDeRegistros troca(u"uniprime",
                                                       RegistrosCom(u"uniprime", {}, {}, cabecalho));
        EXPECT_EQ(ler400(),
                  u"Agencia: 0042 \\ Conta: 067890 do arquivo não correspondem aos dados do Cedente!");
        boleto.Cedente().SetAgencia(u"42"_qs);
        EXPECT_EQ(ler400(), u"lido");
    }
    // a header of an agreement has no company code to check: the agreement is the beneficiary's
    const DescricoesDados::TTrocaDeRegistros troca(
        u"uniprime", RegistrosCom(u"uniprime", {}, {}, cabecalho + "30\t35\tA\tcedente.convenio\n"));
    boleto.Cedente().CodigoCedente = u"999"_qs;
    EXPECT_EQ(ler400(), u"lido");
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(ler400(), u"lido");
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"001234");
    EXPECT_EQ(boleto.Cedente().Convenio, u"001234");
}

namespace {

// A bank of no folder (the base's records) that counts as a bank's detail writer would.
struct TBancoContagem : TVizeBancoClass {
    TBancoContagem() : TVizeBancoClass(nullptr) {}
    using TVizeBancoClass::AplicarIdentidade;
    using TVizeBancoClass::ContarCobranca240;
    using TVizeBancoClass::fpQtdRegsLote;
    int registrosPorTitulo = 3;
    int RegistrosPorTitulo240() const override { return registrosPorTitulo; }
};

} // namespace

TEST(CamposPorChave, TheCnab240TrailerCountsByCollectionKindAndRecordsPerTitle) {
    TBancoContagem banco;
    EXPECT_TRUE(banco.ContarCobranca240(tcSimples, 10));
    EXPECT_TRUE(banco.ContarCobranca240(tcSimples, 2.5));
    EXPECT_TRUE(banco.ContarCobranca240(tcDescontada, 7));
    EXPECT_FALSE(banco.ContarCobranca240(tcVendor, 99)); // no trailer field: not counted
    EXPECT_EQ(banco.QtdCobranca(tcSimples), 2);
    EXPECT_EQ(banco.QtdCobranca(tcVendor), 0);
    EXPECT_EQ(banco.VlrCobranca(tcDescontada), 7.0);

    // the base's lot trailer takes the simple kind only (the others are its constants); no
    // record counted: the class's records of each title, of three entries after the header's
    QStringList remessa{u"h"_qs, u"t1"_qs, u"t2"_qs};
    banco.registrosPorTitulo = 5;
    const QStringList trailer = banco.GerarRegistroTrailler240(remessa).split(u"\r\n"_qs);
    ASSERT_EQ(trailer.size(), 2);
    EXPECT_EQ(trailer[0].mid(17, 29), u"000012"_qs + u"000002"_qs + u"00000000000001250"_qs);
    EXPECT_EQ(trailer[0].mid(92, 23), u"000000"_qs + QString(17, u'0'));
    EXPECT_EQ(trailer[1].mid(23, 6), u"000014");
    // counted records win; the kinds stay readable after the trailer, the lot's count does not
    banco.fpQtdRegsLote = 4;
    EXPECT_EQ(banco.GerarRegistroTrailler240(remessa).mid(17, 6), u"000006");
    EXPECT_EQ(banco.QtdRegsLote(), 0);
    EXPECT_EQ(banco.QtdCobranca(tcDescontada), 1);
}

TEST(CamposPorChave, IdentityRowsOfTheCnab240HeadersRefuseWhatTheyCannotHold) {
    TBancoContagem banco;
    for (const char* valor : {"129", "12345", ""})
        EXPECT_THROW(banco.AplicarIdentidade({{"inscricao.cedente", valor}}, u"teste"), EVizeBoleto) << valor;
    EXPECT_THROW(banco.AplicarIdentidade({{"cabecalho.maiusculas", "2"}}, u"teste"), EVizeBoleto);
}

TEST(CamposPorChave, AFoldersOwnCnab240HeadersTakeTheInscriptionCodesOfItsIdentity) {
    // bank, kind of person, the code in both headers (position 18)
    const struct {
        TVizeTipoCobranca cobranca;
        TVizePessoa pessoa;
        const char16_t* codigo;
    } casos[] = {
        {cobBTGPactual, pFisica, u"1"}, {cobBTGPactual, pOutras, u" "}, {cobCitiBank, pNenhum, u" "},
        {cobBanese, pJuridica, u"2"},   {cobBanese, pOutras, u"1"},     {cobBanestes, pNenhum, u"1"},
        {cobSicred, pOutras, u"9"},     {cobItau, pOutras, u"2"}, // the base's headers: a CNPJ
    };
    for (const auto& caso : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(caso.cobranca);
        PreencherCedentePadrao(boleto);
        boleto.Cedente().SetTipoInscricao(caso.pessoa);
        const QStringList linhas = boleto.Banco().BancoClass()->GerarRegistroHeader240(1).split(u"\r\n"_qs);
        ASSERT_EQ(linhas.size(), 2);
        for (const QString& linha : linhas)
            EXPECT_EQ(linha.mid(17, 1), QStringView(caso.codigo)) << int(caso.cobranca) << ' ' << caso.pessoa;
    }
}

TEST(CamposPorChave, AFoldersOwnCnab240HeadersInCapitalsWhenItsIdentitySaysSo) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Nome = u"empresa ação"_qs;
    const QString cabecalhos = boleto.Banco().BancoClass()->GerarRegistroHeader240(1);
    EXPECT_EQ(cabecalhos.mid(72, 12), u"EMPRESA ACAO");
    EXPECT_EQ(cabecalhos, cabecalhos.toUpper());

    // only a-z in capitals; the lot's credit date is the boleto's
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Nome = u"empresa µ"_qs;
    boleto.DataCreditoLanc = QDate(2026, 3, 9);
    const QStringList safra = boleto.Banco().BancoClass()->GerarRegistroHeader240(1).split(u"\r\n"_qs);
    EXPECT_EQ(safra[0].mid(72, 9), u"EMPRESA µ"); // toUpper would make it a Greek capital
    EXPECT_EQ(safra[1].mid(199, 8), u"09032026");
}

TEST(CamposPorChave, ARemittanceAbandonedBeforeItsTrailerLeavesNoTotalsInTheNext) {
    const auto preparar = [](TVizeBoleto& boleto) {
        boleto.Banco().SetTipoCobranca(cobBancoSicoob);
        boleto.LayoutRemessa = c240;
        PreencherCedentePadrao(boleto);
        boleto.Cedente().Modalidade = u"01"_qs;
        PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
    };
    TVizeBoleto limpo;
    preparar(limpo);
    const QStringList esperado = GerarLinhasRemessaFixas(limpo);
    TVizeBoleto boleto;
    preparar(boleto);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    layout.GerarRegistroHeader240(1);
    layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[0]);
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    ASSERT_EQ(linhas.size(), esperado.size());
    EXPECT_EQ(linhas[linhas.size() - 2], esperado[esperado.size() - 2]); // the lot's count and total
}

// Motive texts from a folder's tables alone: a second table read first, the fallback of each
// type by its name, by whether the table treats it, or of every type, in the row's digits; a
// code as read looked up in its type's table.
TEST(CamposPorChave, MotiveTextsComeFromTheFolderTables) {
    struct TCaso {
        TVizeTipoCobranca banco;
        TVizeLayoutRemessa layout;
        TVizeTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    const TCaso casos[] = {
        {cobBancoDoBrasil, c240, toRetornoBaixaAutomatica, 1, "01-Por saldo"},
        {cobBancoDoBrasil, c240, toRetornoBaixaAutomatica, 0, "00-Solicitada pelo cliente"}, // the second
        {cobBancoDoBrasil, c240, toRetornoRegistroRecusado, 100, ""},                        // treated
        {cobBancoDoBrasil, c240, toRetornoOutrasOcorrencias, 100, "10 - Outros Motivos"},    // not treated
        {cobSantander, c400, toRetornoOutrasOcorrencias, 123, "123-CEP DO SACADO NAO NUMERICO"},
        {cobSantander, c400, toRetornoLiquidado, 1234, "123 - Outros Motivos"},
        {cobCaixaEconomica, c400, toRetornoLiquidado, 99, "99 - Outros Motivos"}, // a row of its type
        {cobCaixaEconomica, c400, toRetornoRegistroRecusado, 99, ""},
        {cobCaixaEconomica, c240, toRetornoLiquidado, 99, "99 - Outros Motivos"}, // no rows: the base's
        // a class of a shared folder reads the tables its identity names
        {cobUnicredES, c400, toRetornoLiquidado, 2, "02 - Pedido de Baixa"},
        {cobUnicredES, c240, toRetornoRegistroRecusado, 3, "XX – Evento Não Mapeado"},
        {cobUnicredRS, c400, toRetornoLiquidado, 2, "02 - Outros Motivos"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.banco);
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(boleto.Banco().BancoClass()->CodMotivoRejeicaoToDescricao(c.tipo, c.codigo),
                  QString::fromUtf8(c.texto))
            << c.banco << ' ' << c.layout << ' ' << TipoOcorrenciaNome(c.tipo).toStdString() << ' '
            << c.codigo;
    }
    // A code as read: the text of its type's table, worded and with the fallback its identity gives.
    const struct {
        TVizeTipoCobranca banco;
        TVizeTipoOcorrencia tipo;
        const char *codigo, *texto;
    } lidos[] = {
        {cobBancoIndustrialBrasil, toRetornoBaixaRejeitada, "5",
         "05 - Solicitação de baixa para título já baixado ou liquidado"},
        {cobBancoIndustrialBrasil, toRetornoBaixaRejeitada, "", "00 - Outros motivos"},
        {cobBancoIndustrialBrasil, toRetornoLiquidado, "5", ""}, // a type of no table
        {cobDaycoval, toRetornoRegistroRecusado, "AB",
         "AB-Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
        {cobDaycoval, toRetornoBaixaRejeitada, "5", "5-Motivo desconhecido"},
    };
    for (const auto& c : lidos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.banco);
        EXPECT_EQ(
            boleto.Banco().BancoClass()->CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.codigo)),
            QString::fromUtf8(c.texto))
            << c.banco << ' ' << c.codigo;
    }
    // "*" for the types of a motive group: every one.
    EXPECT_EQ(TextosDados::GruposMotivos(u"santander", u"Retorno.Motivos.400").front().tipos.size(),
              size_t(TipoOcorrenciaCount));
}

// Occurrence lookups of the folder's one code-keyed table (Retorno.Tipos, per layout first) and
// the identity's fallbacks for what it lacks.
TEST(CamposPorChave, OccurrenceTablesByCodeAndTheirFallbacks) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoABCBrasil);
    TVizeBancoClass* banco = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(banco->CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(banco->CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), u"17"_qs);
    EXPECT_EQ(banco->TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), u"02-Entrada Confirmada"_qs);
    boleto.LayoutRemessa = c240; // the layout's table states where it differs
    EXPECT_EQ(banco->CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    try {
        banco->TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio); // dropped from CNAB 240's codes
        ADD_FAILURE() << "a type without a code was given one";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Tipo de Ocorrência de Retorno não suportada!"_qs);
    }

    // A type's code and text are its first row's, none when not listed.
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    banco = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(banco->CodOcorrenciaToTipo(3), toRetornoComandoRecusado);
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoComandoRecusado), u"03"_qs);
    EXPECT_EQ(banco->TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Liquidação Normal"_qs);
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoTituloEmSer), QString());
    EXPECT_EQ(banco->TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QString());
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(banco->CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    // A row without a text reads its code in only.
    boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
    banco = boleto.Banco().BancoClass();
    EXPECT_EQ(banco->CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoLiquidado), u"06"_qs);

    // Codes known that are not their types' ("~"); a code not listed is of no type.
    boleto.Banco().SetTipoCobranca(cobBancoIndustrialBrasil);
    banco = boleto.Banco().BancoClass();
    EXPECT_EQ(banco->CodOcorrenciaToTipo(77), toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoLiquidado), QString());
    // A type-keyed table whose type not listed is told as the identity's code.
    boleto.Banco().SetTipoCobranca(cobBancoPine);
    banco = boleto.Banco().BancoClass();
    EXPECT_EQ(banco->TipoOcorrenciaToCod(toRetornoTituloEmSer), u"00"_qs);
    EXPECT_EQ(banco->CodOcorrenciaToTipo(77), toTipoOcorrenciaNenhum);

    // Two classes of one folder, each its own tables by the identity's prefix.
    boleto.Banco().SetTipoCobranca(cobUnicredRS);
    EXPECT_EQ(boleto.Banco().BancoClass()->CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    boleto.Banco().SetTipoCobranca(cobUnicredES);
    EXPECT_EQ(boleto.Banco().BancoClass()->CodOcorrenciaToTipo(3), toRetornoInstrucaoRejeitada);

    // A code read is known where its first row has a text column.
    boleto.LayoutRemessa = c240;
    boleto.Banco().SetTipoCobranca(cobSantander);
    banco = boleto.Banco().BancoClass();
    EXPECT_TRUE(banco->CodOcorrenciaConhecido(24));
    EXPECT_FALSE(banco->CodOcorrenciaConhecido(22)); // listed, its type's code being 24
    boleto.Banco().SetTipoCobranca(cobSicred);
    banco = boleto.Banco().BancoClass();
    EXPECT_TRUE(banco->CodOcorrenciaConhecido(2));
    EXPECT_FALSE(banco->CodOcorrenciaConhecido(10)); // listed without a text

    TBancoIdentidade semPasta;
    semPasta.AplicarIdentidade({{"ocorrencia.outra", "toRetornoLiquidado"}}, u"Identidade");
    // whether a code is known is the table's word, no mode of the identity
    EXPECT_THROW(semPasta.AplicarIdentidade({{"ocorrencia.conhecida", "volta"}}, u"Identidade"), EVizeBoleto);
    EXPECT_THROW(semPasta.AplicarIdentidade({{"ocorrencia.outra", "toNada"}}, u"Identidade"), EVizeBoleto);
}

// A bank read as it always read its files: a field left blank or zero is none, fields outside
// its record are not read, and a line of another kind is one not read. Their layouts do not ask
// a letter in an amount or a day the calendar lacks to be read as none: the file is refused.
TEST(CamposPorChave, ATolerantCnab400ReadingTakesWhatIsNoneAsNothing) {
    struct TCaso {
        TVizeTipoCobranca tipo;
        const char* banco;
        int posNosso;
        const char* nosso;
        int posCarteira;
        const char* carteira;
        const char* desconhecido; // the unknown occurrence code kept
    };
    const TCaso casos[] = {
        {cobBradescoSICOOB, "756", 76, "001234", 108, "1", "88"},
        {cobBancoCresolSCRS, "237", 71, "00000001234", 22, "009", ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.banco);
        const auto detalhe = [&](const char* ocorrencia, const char* data, const char* vencimento,
                                 const char* valor, const char* credito) {
            return LinhaCom(400, {{1, u"1"_qs},
                                  {2, u"02"_qs},
                                  {4, u"11222333000181"_qs},
                                  {c.posCarteira, QString::fromLatin1(c.carteira)},
                                  {38, u"SEU-1"_qs},
                                  {c.posNosso, QString::fromLatin1(c.nosso)},
                                  {109, QString::fromLatin1(ocorrencia)},
                                  {111, QString::fromLatin1(data)},
                                  {117, u"DOC-1"_qs},
                                  {147, QString::fromLatin1(vencimento)},
                                  {153, QString::fromLatin1(valor)},
                                  {166, u"341"_qs},
                                  {254, u"0000000015250"_qs},
                                  {296, QString::fromLatin1(credito)},
                                  {319, u"0000000000"_qs}});
        };
        QStringList retorno{
            LinhaCom(400, {{1, u"02RETORNO"_qs}, {77, QString::fromLatin1(c.banco)}, {95, u"120226"_qs}}),
            detalhe("06", "120226", "100326", "0000000015000", "160326"),
            detalhe("06", "      ", "000000", "0000000000000", "000000"),
            LinhaCom(400, {{1, u"4"_qs}}),
            detalhe("88", "120226", "000000", "0000000015000", "      "),
            LinhaCom(400, {{1, u"9"_qs}})};
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.tipo);
        PreencherCedentePadrao(boleto);
        boleto.LeCedenteRetorno = true;
        boleto.Banco().LerRetorno400(retorno);
        const auto& t = boleto.ListadeBoletos();
        ASSERT_EQ(t.Count(), 3);
        EXPECT_EQ(t[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(t[0]->SeuNumero.trimmed(), u"SEU-1");
        EXPECT_EQ(t[0]->NumeroDocumento.trimmed(), u"DOC-1");
        EXPECT_EQ(t[0]->DataOcorrencia, QDate(2026, 2, 12));
        EXPECT_EQ(t[0]->Vencimento(), QDate(2026, 3, 10));
        EXPECT_EQ(t[0]->ValorDocumento(), 150.00);
        EXPECT_DOUBLE_EQ(t[0]->ValorRecebido, 152.50);
        EXPECT_EQ(t[0]->ValorPago, 0.0);      // outside the record read
        EXPECT_EQ(t[0]->Liquidacao.Banco, 0); // outside the record read
        EXPECT_EQ(t[0]->DataCredito, QDate(2026, 3, 16));
        EXPECT_TRUE(t[0]->NossoNumero().endsWith(u"1234"));
        EXPECT_FALSE(t[0]->Carteira().isEmpty());
        EXPECT_FALSE(t[1]->DataOcorrencia.isValid());
        EXPECT_FALSE(t[1]->Vencimento().isValid());
        EXPECT_EQ(t[1]->ValorDocumento(), 0.0);
        EXPECT_FALSE(t[1]->DataCredito.isValid());
        EXPECT_FALSE(t[2]->Vencimento().isValid());
        EXPECT_EQ(t[2]->OcorrenciaOriginal.CodigoDesconhecido, QString::fromLatin1(c.desconhecido));
        EXPECT_EQ(boleto.LinhasNaoLidas,
                  QStringList{u"linha 4: registro tipo \"4\" não lido pelo layout"_qs});
        for (const auto& [vencimento, valor, campo] : {std::tuple{"320226", "0000000015000", "vencimento"},
                                                       std::tuple{"100326", "00000ABC15000", "valor"}}) {
            QStringList errado = retorno;
            errado[2] = detalhe("06", "120226", vencimento, valor, "000000");
            TVizeBoleto outro;
            outro.Banco().SetTipoCobranca(c.tipo);
            PreencherCedentePadrao(outro);
            outro.LeCedenteRetorno = true;
            try {
                outro.Banco().LerRetorno400(errado);
                ADD_FAILURE() << campo << " read";
            } catch (const EVizeBoleto& e) {
                EXPECT_TRUE(e.Message().contains(u"linha 3") && e.Message().contains(QLatin1String(campo)))
                    << e.Message().toStdString();
            }
        }
    }
}

// Banks whose record read lists every field they take: the usual places of the others (IOF,
// fees, the paying bank, the carteira) stay unread, and their own mark of a file is checked.
TEST(CamposPorChave, ATolerantReadingTakesOnlyTheBanksRecord) {
    const auto ler = [](TVizeTipoCobranca tipo, const QString& header, const QString& detalhe) {
        auto boleto = std::make_unique<TVizeBoleto>();
        boleto->Banco().SetTipoCobranca(tipo);
        PreencherCedentePadrao(*boleto);
        boleto->LeCedenteRetorno = true;
        QStringList retorno{header, detalhe, LinhaCom(400, {{1, u"4"_qs}}), LinhaCom(400, {{1, u"9"_qs}})};
        boleto->Banco().LerRetorno400(retorno);
        EXPECT_EQ(boleto->LinhasNaoLidas,
                  QStringList{u"linha 3: registro tipo \"4\" não lido pelo layout"_qs});
        return boleto;
    };
    const auto refusal = [](TVizeTipoCobranca tipo) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(tipo);
        QStringList retorno{LinhaCom(400, {{1, u"02REMESSA"_qs}, {77, u"001"_qs}}),
                            LinhaCom(400, {{1, u"9"_qs}})};
        try {
            boleto.Banco().LerRetorno400(retorno);
        } catch (const qelt::Exception& e) {
            return e.Message();
        }
        return QString();
    };
    {
        SCOPED_TRACE("BRB");
        const auto boleto = ler(cobBRB, LinhaCom(400, {{1, u"02RETORNO"_qs}, {95, u"26072012"_qs}}),
                                LinhaCom(400, {{1, u"1"_qs},
                                               {22, u"009"_qs},
                                               {71, u"000000001234"_qs},
                                               {109, u"06"_qs},
                                               {111, u"12022026"_qs},
                                               {149, u"10032026"_qs},
                                               {157, u"00000ABC15000"_qs},
                                               {258, u"0000000015250"_qs},
                                               {300, u"16032026"_qs}}));
        const TVizeTitulo& t = *boleto->ListadeBoletos()[0];
        EXPECT_EQ(boleto->DataArquivo, QDate(2012, 7, 26));
        EXPECT_EQ(t.Vencimento(), QDate(2026, 3, 10));
        EXPECT_EQ(t.ValorDocumento(), 0.0);
        EXPECT_DOUBLE_EQ(t.ValorRecebido, 152.50);
        EXPECT_EQ(t.ValorPago, 0.0);
        EXPECT_TRUE(t.Carteira().isEmpty());
        EXPECT_EQ(t.DataBaixa, QDate(2026, 3, 16));
        EXPECT_EQ(refusal(cobBRB), u"não é um arquivo de retorno do BRB");
    }
    {
        SCOPED_TRACE("Pine");
        const auto boleto = ler(cobBancoPine, LinhaCom(400, {{1, u"02RETORNO"_qs}, {77, u"643"_qs}}),
                                LinhaCom(400, {{1, u"102"_qs},
                                               {4, u"11222333000181"_qs},
                                               {63, u"0000001234"_qs},
                                               {83, u"112"_qs},
                                               {109, u"06"_qs},
                                               {111, u"120226"_qs},
                                               {147, u"000000"_qs},
                                               {153, u"0000000000000"_qs},
                                               {166, u"341"_qs},
                                               {176, u"0000000000200"_qs},
                                               {215, u"0000000000100"_qs},
                                               {254, u"0000000015000"_qs},
                                               {267, u"0000000000250"_qs}}));
        const TVizeTitulo& t = *boleto->ListadeBoletos()[0];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_FALSE(t.Vencimento().isValid());
        EXPECT_EQ(t.ValorDocumento(), 0.0);
        EXPECT_DOUBLE_EQ(t.ValorRecebido, 152.50);
        EXPECT_EQ(t.ValorIOF, 0.0);
        EXPECT_EQ(t.ValorDespesaCobranca, 0.0);
        EXPECT_EQ(t.Liquidacao.Banco, 0);
        EXPECT_EQ(t.Carteira(), u"112");
        EXPECT_EQ(refusal(cobBancoPine), u"não é um arquivo de retorno do Banco Pine");
    }
}

// The readers' settings as identity rows, refused when they are not what they say.
TEST(CamposPorChave, TheReadersSettingsAreIdentityRows) {
    TBancoIdentidade banco;
    banco.AplicarIdentidade({{"retorno400.tolerante", "1"},
                             {"retorno400.valores_tolerantes", "1"},
                             {"retorno400.codigo_desconhecido", "0"},
                             {"retorno400.tipos_detalhe", "17"},
                             {"retorno400.tamanho_nosso_numero", "15"},
                             {"retorno240.segmentos_u", "U"},
                             {"retorno240.motivo_zero_conta", "1"},
                             {"retorno240.tamanho_nosso_numero", "20"}},
                            u"Identidade");
    const TLeitura400 l400 = banco.LeituraDaTabela400();
    const TLeitura240 l240 = banco.LeituraDaTabela240();
    EXPECT_TRUE(l400.tolerante);
    EXPECT_TRUE(l400.valoresTolerantes);
    EXPECT_FALSE(l400.codigoDesconhecido);
    EXPECT_EQ(l400.tiposDetalhe, u"17"_qs);
    EXPECT_EQ(l400.tamanhoNossoNumero, 15);
    EXPECT_EQ(l240.segmentosU, u"U"_qs);
    EXPECT_TRUE(l240.motivoZeroConta);
    EXPECT_EQ(l240.tamanhoNossoNumero, 20);
    EXPECT_FALSE(l240.totaisLoteDaCarteira);
    {
        // the lot trailer's totals of the whole portfolio: the class's word, not its identity's
        TVizeBoleto santander;
        santander.Banco().SetTipoCobranca(cobSantander);
        EXPECT_TRUE(santander.Banco().BancoClass()->Leitura240().totaisLoteDaCarteira);
    }
    for (const auto& [chave, valor, motivo] :
         {std::tuple{"retorno400.tolerante", "sim", "não é 0 nem 1"},
          std::tuple{"retorno240.tamanho_nosso_numero", "vinte", "não é um número"},
          std::tuple{"retorno240.segmento_u", "U", "chave desconhecida"},
          std::tuple{"retorno240.totais_lote_da_carteira", "1", "chave desconhecida"}}) {
        try {
            banco.AplicarIdentidade({{chave, valor}}, u"Identidade");
            ADD_FAILURE() << "identity row taken: " << chave;
        } catch (const EVizeBoleto& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(motivo))) << e.Message().toStdString();
        }
    }
}

// A reader called on its own, past the component's check, still refuses a variant the layout
// does not declare, in the layout's words.
TEST(CamposPorChave, AReaderOnItsOwnRefusesAVariantTheLayoutLacks) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoVotorantim);
    QStringList linhas{QString(240, u' ')};
    try {
        boleto.Banco().BancoClass()->LerRetorno240(linhas);
        ADD_FAILURE() << "a CNAB 240 return read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNAB 240 não implementado.");
    }
}

// A bank that also takes the files of its partner's number, and refuses any other bank's.
TEST(CamposPorChave, AReturnOfThePartnersNumberIsTheBanks) {
    struct TCaso {
        TVizeTipoCobranca tipo;
        const char* banco;
        const char* recusa; // empty: read
    };
    const TCaso casos[] = {
        {cobSantander, "353", ""},
        {cobSantander, "033", ""},
        {cobSantander, "001", "não é um arquivo de retorno do BANCO SANTANDER"},
        {cobBicBanco, "320", ""},
        {cobBicBanco, "001", "não é um arquivo de retorno do Bradesco"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.banco));
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.tipo);
        PreencherCedentePadrao(boleto);
        boleto.LeCedenteRetorno = true;
        QStringList retorno{
            LinhaCom(400, {{1, u"02RETORNO01COBRANCA"_qs}, {77, QString::fromLatin1(c.banco)}}),
            LinhaCom(400, {{1, u"9"_qs}})};
        QString recusa;
        try {
            boleto.Banco().LerRetorno400(retorno);
        } catch (const qelt::Exception& e) {
            recusa = e.Message();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << recusa.toStdString();
        EXPECT_EQ(boleto.Banco().Numero(), c.tipo == cobSantander ? 33 : 237); // as it was
    }
}

// A CNAB 240 return of another bank is refused in each bank's own words.
TEST(CamposPorChave, ACnab240ReturnOfAnotherBankIsRefusedInTheBanksWords) {
    struct TCaso {
        TVizeTipoCobranca tipo;
        const char* recusa;
    };
    const TCaso casos[] = {
        {cobSantander, "x.retnão é um arquivo de retorno do banco\r\nBANCO SANTANDER"},
        {cobSicred, "\"x.ret\" não é um arquivo de retorno do(a) SICREDI"},
        {cobBancoABCBrasil, "x.ret não é um arquivo de retorno do banco\r\nBanco ABC Brasil"},
        {cobBradesco, "x.retnão é um arquivo de retorno do BRADESCO"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.tipo);
        boleto.NomeArqRetorno = u"x.ret"_qs;
        QStringList retorno{u"001"_qs + QString(237, u'0'), u"99999"_qs + QString(235, u'0')};
        QString recusa;
        try {
            boleto.Banco().BancoClass()->LerRetorno240(retorno);
        } catch (const qelt::Exception& e) {
            recusa = e.Message();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << recusa.toStdString();
    }
}

// The header's document where the kind places it: Cresol's CNPJ has a place of its own, read for
// kind 2 alone; a CNAB 400 bank names the kinds that are a CPF (Unicred do Brasil: 1, not 11).
TEST(CamposPorChave, TheBeneficiarysDocumentIsReadWhereItsKindPlacesIt) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoCresol);
    boleto.LayoutRemessa = c240;
    boleto.LeCedenteRetorno = true;
    boleto.LeCedenteRetorno = false;
    PreencherCedentePadrao(boleto);
    // the refusal names the document read
    const auto ler240 = [&](const char* tipo, const char* documento) -> QString {
        QStringList linhas{LinhaCom(240, {{1, "133"}, {18, tipo}, {19, documento}}),
                           LinhaCom(240, {{1, "13399999"}})};
        try {
            boleto.Banco().LerRetorno240(linhas);
            return u"lido"_qs;
        } catch (const EVizeBoleto& e) {
            return e.Message();
        }
    };
    const QString outro = u"CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!"_qs;
    EXPECT_EQ(ler240("2", "11444777000161"), outro.arg(u"11444777000161"_qs));
    EXPECT_EQ(ler240("1", "99952998224725"), outro.arg(u"52998224725"_qs));
    EXPECT_EQ(ler240("0", "99952998224725"), outro.arg(u"52998224725"_qs));
    boleto.LeCedenteRetorno = true;

    const struct {
        TVizeTipoCobranca banco;
        const char* numero;
        const char* tipo;
        const char* documento;
        TVizePessoa pessoa;
    } casos[] = {
        {cobUnicredES, "136", "02", "11222333000181", pJuridica},
        {cobUnicredES, "136", "11", "11222333000181", pJuridica},
        {cobUnicredES, "136", "01", "00052998224725", pFisica},
        {cobUniprime, "099", "11", "00052998224725", pFisica},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.numero) + " " + caso.tipo);
        boleto.Banco().SetTipoCobranca(caso.banco);
        boleto.LayoutRemessa = c400;
        QStringList linhas{LinhaCom(400, {{1, "02RETORNO"}, {77, caso.numero}}),
                           LinhaCom(400, {{1, "9"}, {2, caso.tipo}, {4, caso.documento}})};
        boleto.Banco().LerRetorno400(linhas);
        EXPECT_EQ(boleto.Cedente().TipoInscricao(), caso.pessoa);
        EXPECT_EQ(OnlyNumber(boleto.Cedente().CNPJCPF()),
                  QString::fromUtf8(caso.documento).right(caso.pessoa == pFisica ? 11 : 14));
    }
}

// Banrisul's lot header carries the beneficiary, and its file names the beneficiary it belongs
// to: agency and account are checked, and the lot's data is taken in every case.
TEST(CamposPorChave, ALotHeaderCarriesTheBeneficiaryTakenInEveryCase) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBanrisul);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    const auto ler = [&](const char* conta) {
        QStringList linhas{LinhaCom(240, {{1, "041"}, {18, "2"}, {73, "OUTRO NOME"}}),
                           LinhaCom(240, {{1, "04100011"},
                                          {20, "11222333000181"},
                                          {34, "0000000999999"},
                                          {54, "012349"},
                                          {60, conta},
                                          {72, "7"},
                                          {200, "12032025"}}),
                           LinhaCom(240, {{1, "04100015"}}), LinhaCom(240, {{1, "04199999"}})};
        boleto.Banco().LerRetorno240(linhas);
    };
    ler("000000067890");
    const TVizeCedente& c = boleto.Cedente();
    EXPECT_EQ(
        QStringList({c.Nome, c.Convenio, c.Agencia(), c.AgenciaDigito, OnlyNumber(c.Conta()), c.ContaDigito})
            .join(u'|'),
        u"OUTRO NOME|0000000999999|1234|9|000000067890|7");
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    EXPECT_THROW(ler("000000011111"), qelt::Exception);
}

// A CNAB 400 file that names its beneficiary (Ailos): the header read as an agreement's, its
// company code taken as it is, agency and account checked.
TEST(CamposPorChave, ACnab400HeaderNamingItsBeneficiaryIsTakenInEveryCase) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    const auto ler = [&](const char* conta) {
        QStringList linhas{LinhaCom(400, {{1, "02RETORNO"},
                                          {27, "12349"},
                                          {32, conta},
                                          {40, "7000042OUTRO NOME"},
                                          {77, "085"},
                                          {95, "100325"}}),
                           LinhaCom(400, {{1, "9"}})};
        boleto.Banco().LerRetorno400(linhas);
    };
    ler("00067890");
    const TVizeCedente& c = boleto.Cedente();
    EXPECT_EQ(QStringList({c.Nome, c.CodigoCedente, c.AgenciaDigito, c.ContaDigito, c.Convenio}).join(u'|'),
              u"OUTRO NOME|000042|9|7|7654321");
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 10));
    EXPECT_THROW(ler("00011111"), EVizeBoleto);
}
