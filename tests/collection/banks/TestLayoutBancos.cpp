// The CNAB engine as every registered bank uses it: record descriptions at their declared
// widths, refused variants, readers that fail half-way, other banks' files, and titles
// that stop a remittance.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/BancoFactory.h"
#include "collection/DescricoesDados.h"
#include "collection/RegistroCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

QList<TVizeTipoCobranca> BancosRegistrados() {
    QList<TVizeTipoCobranca> tipos;
    for (int i = 1; i < TipoCobrancaCount; ++i)
        if (TVizeBancoFactory::Registrado(TVizeTipoCobranca(i))) tipos.append(TVizeTipoCobranca(i));
    return tipos;
}

TEST(LayoutBancos, EveryDescriptionKeepsItsDeclaredWidthWhateverTheValues) {
    const QList<TVizeTipoCobranca> tipos = BancosRegistrados();
    ASSERT_FALSE(tipos.isEmpty());
    int descricoes = 0;
    for (const TVizeTipoCobranca tipo : tipos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(tipo);
        for (const TDescricaoRegistro* d : boleto.Banco().BancoClass()->DescricoesRegistros()) {
            SCOPED_TRACE((TVizeBancoFactory::NomeTipoCobranca(tipo) + u": "_qs + d->Nome()).toStdString());
            ++descricoes;
            EXPECT_TRUE(TDescricaoRegistro::LarguraDeclarada(d->Largura()));
            EXPECT_EQ(RegistroVazio(*d).size(), d->Largura());
            // Every text far too long and every number as long as its field, then every value one
            // character: each field keeps its place. A number longer than its field is refused.
            TRegistroCNAB longo(*d), curto(*d);
            for (const TCampoCNAB& campo : d->Variaveis()) {
                longo << QString(campo.formato == TFormatoCampo::N ? campo.Largura() : 500, u'9');
                curto << u"7"_qs;
                if (campo.formato != TFormatoCampo::N) continue;
                TRegistroCNAB demais(*d);
                for (const TCampoCNAB& antes : d->Variaveis()) {
                    if (&antes == &campo) break;
                    demais << QString();
                }
                EXPECT_THROW(demais << QString(campo.Largura() + 1, u'9'), ERegistroCNAB) << campo.de;
            }
            const QString l = longo.Texto(), c = curto.Texto();
            ASSERT_EQ(l.size(), d->Largura());
            ASSERT_EQ(c.size(), d->Largura());
            for (const TCampoCNAB& campo : d->Campos()) {
                const QString trecho = l.mid(campo.de - 1, campo.Largura());
                if (campo.formato == TFormatoCampo::K)
                    EXPECT_EQ(trecho, QLatin1StringView(campo.constante)) << campo.de;
                else if (campo.formato == TFormatoCampo::B)
                    EXPECT_TRUE(trecho.trimmed().isEmpty()) << campo.de;
                else
                    EXPECT_EQ(trecho, QString(campo.Largura(), u'9')) << campo.de;
            }
        }
    }
    EXPECT_GT(descricoes, 20);
}

TEST(LayoutBancos, DescriptionsThatDoNotFitAreRefused) {
    using F = TFormatoCampo;
    EXPECT_THROW(TDescricaoRegistro(u"lacuna"_qs, 240, {{1, 3, F::N}, {5, 240, F::B}}), EVizeBoleto);
    EXPECT_THROW(TDescricaoRegistro(u"sobreposto"_qs, 240, {{1, 3, F::N}, {3, 240, F::B}}), EVizeBoleto);
    EXPECT_THROW(TDescricaoRegistro(u"curto"_qs, 240, {{1, 3, F::N}, {4, 239, F::B}}), EVizeBoleto);
    EXPECT_THROW(TDescricaoRegistro(u"largura"_qs, 241, {{1, 241, F::B}}), EVizeBoleto);
    EXPECT_THROW(TDescricaoRegistro(u"constante"_qs, 400, {{1, 2, F::K, "x", "0"}, {3, 400, F::B}}),
                 EVizeBoleto);
    EXPECT_NO_THROW(TDescricaoRegistro(u"cabeçalho"_qs, 39, {{1, 39, F::A}}));
    const TDescricaoRegistro d(u"ok"_qs, 240, {{1, 3, F::N}, {4, 4, F::K, "lote", "X"}, {5, 240, F::A}});
    TRegistroCNAB falta(d);
    falta << u"1"_qs;
    EXPECT_THROW(falta.Texto(), EVizeBoleto);
}

// A field given in parts is written as the parts joined would be: filled by its format, cut at
// its width (in the middle of a part too); the records of one entry are lines CR LF apart.
TEST(LayoutBancos, AFieldInPartsIsTheJoinedValue) {
    using F = TFormatoCampo;
    const TDescricaoRegistro d(u"partes"_qs, 39,
                               {{1, 6, F::N},
                                {7, 12, F::A},
                                {13, 18, F::D},
                                {19, 24, F::E},
                                {25, 30, F::A},
                                {31, 31, F::K, "k", "|"},
                                {32, 39, F::A}});
    TRegistroCNAB r(d);
    r << Juntos(u"1", u"", u"2") << Juntos(u"ab", u" ", u"c") << Juntos(u"x", u"y") << Juntos(u"7", u"8")
      << Juntos(u"rua ", u"longa demais") << Juntos();
    EXPECT_EQ(r.Texto(), u"000012ab c      xy780000rua lo|        "_qs);
    EXPECT_EQ(Linhas({u"a", u"", u"b"}), u"a\r\n\r\nb"_qs);
    EXPECT_EQ(Linhas({}), QString());
}

// Amounts, dates and digits are the fields their texts would give, in a field of their width or
// not, with plain ASCII or accented values beside them.
TEST(LayoutBancos, ValuesFormattedInPlaceAreTheirTexts) {
    using F = TFormatoCampo;
    const TDescricaoRegistro d(u"valores"_qs, 39,
                               {{1, 8, F::N}, {9, 13, F::N}, {14, 19, F::A}, {20, 27, F::D}, {28, 39, F::A}});
    auto texto = [&d](const QString& a, const QString& b, const QString& c, const QString& e, QStringView f) {
        TRegistroCNAB r(d);
        r << a << b << c << e << f;
        return r.Texto();
    };
    const double valores[] = {0, 0.005, 0.015, 1.235, 12.34, 999.985, 999.99};
    for (const double v : valores)
        for (const bool acento : {false, true}) {
            const QStringView fim = acento ? u"ação" : u"fim";
            TRegistroCNAB r(d);
            r << TValorCNAB{v, 8} << TValorCNAB{v, 7} << TValorCNAB{v, 6, 3} << TValorCNAB{v, 8, 0} << fim;
            EXPECT_EQ(r.Texto(), texto(CampoValor(v, 8), CampoValor(v, 7), CampoValor(v, 6, 3),
                                       CampoValor(v, 8, 0), fim.toString()))
                << v;
        }
    // An amount or a whole number beyond its field is refused, not cut; zeros it has no room for
    // on the left are no digits of it.
    for (const double v : {1234567.891, 1e12}) {
        TRegistroCNAB r(d);
        EXPECT_THROW((r << TValorCNAB{v, 8} << TValorCNAB{v, 7}), ERegistroCNAB) << v;
    }
    {
        TRegistroCNAB r(d);
        r << u"000012345678"_qs << u"0000054321"_qs << u""_qs << u""_qs << u""_qs;
        EXPECT_EQ(r.Texto().left(13), u"1234567854321"_qs);
        TRegistroCNAB longo(d);
        EXPECT_THROW(longo << qint64(123456789), ERegistroCNAB);
    }
    // Whole numbers, negative or not, as N whatever the field; in bytes, and in a record already
    // turned into text.
    for (const qint64 v : {qint64(0), qint64(-5), qint64(1234), qint64(50000)})
        for (const bool acento : {false, true}) {
            const QString primeiro = acento ? u"ç"_qs : u"x"_qs;
            TRegistroCNAB r(d);
            r << primeiro << v << v << v << v;
            const QString n = QString::number(v);
            EXPECT_EQ(r.Texto(),
                      texto(CampoN(primeiro, 8), CampoN(n, 5), CampoN(n, 6), CampoN(n, 8), CampoN(n, 12)))
                << v;
        }
    // Every day of two centuries and a half, and no date.
    for (QDate dia(1899, 12, 25); dia <= QDate(2150, 1, 5); dia = dia.addDays(1)) {
        TRegistroCNAB r(d);
        r << TDataCNAB{dia} << u"" << TDataCNAB{dia, false} << TDataCNAB{dia} << u"";
        const QString esperado = texto(FormatarData(dia, u"ddmmyyyy"_qs), {}, FormatarData(dia, u"ddmmyy"_qs),
                                       FormatarData(dia, u"ddmmyyyy"_qs), {});
        ASSERT_EQ(r.Texto(), esperado) << dia.toString(Qt::ISODate).toStdString();
    }
    TRegistroCNAB semData(d);
    semData << TDataCNAB{QDate()} << u"" << TDataCNAB{QDate(12345, 1, 2)} << TDataCNAB{QDate(-5, 1, 2)}
            << u"";
    EXPECT_EQ(semData.Texto(), texto(u"00000000"_qs, {}, FormatarData(QDate(12345, 1, 2), u"ddmmyyyy"_qs),
                                     FormatarData(QDate(-5, 1, 2), u"ddmmyyyy"_qs), {}));
    TRegistroCNAB digitos(d);
    digitos << TDigitosCNAB{u"1.222.333-8"} << TDigitosCNAB{u"a1b2"} << TDigitosCNAB{u"x"}
            << TDigitosCNAB{u"52998224725"} << TDigitosCNAB{u"é0"};
    EXPECT_EQ(digitos.Texto(), texto(u"12223338"_qs, u"12"_qs, {}, u"52998224725"_qs, u"0"));
    TRegistroCNAB documento(d);
    EXPECT_THROW(documento << TDigitosCNAB{u"11.222.333/0001-81"}, ERegistroCNAB);
    // A character outside printable ASCII cut off by the field's width never reaches the record.
    TRegistroCNAB cortado(d);
    cortado << 1 << 2 << u"abcdefção"_qs << QLatin1StringView("12345678\xe9") << u"\n";
    EXPECT_EQ(cortado.Texto(), texto(u"1"_qs, u"2"_qs, u"abcdef"_qs, u"12345678"_qs, u"\n"));
}

// Every record reaches the file the same way: Latin-1 bytes, CR LF after each line, a value's
// accents gone, a constant's only when the file asks, capitals when asked, a line break inside
// a value a line of its own, "?" where Latin-1 has no character; a file left unfinished gives
// its buffer back as it was.
TEST(LayoutBancos, RecordsReachTheFileBytesByOnePath) {
    using F = TFormatoCampo;
    const TDescricaoRegistro d(u"saida"_qs, 39, {{1, 1, F::K, "k", "\xc9"}, {2, 9, F::A}, {10, 39, F::N}});
    auto registro = [&d](QStringView texto, qint64 numero) {
        TRegistroCNAB r(d);
        r << texto << numero;
        return r;
    };
    const QByteArray zeros(29, '0');
    for (const bool removerAcentos : {false, true}) {
        SCOPED_TRACE(removerAcentos);
        const QByteArray k = removerAcentos ? "E" : "\xc9";
        QByteArray destino("antes");
        {
            TSaidaRemessa saida(removerAcentos, destino, 0);
            saida.Entrada(registro(u"ação", 7));
            saida.Acrescentar(registro(u"mão", 12), true);
            saida.Entrada(registro(u"a\nb€", 3));
            EXPECT_EQ(saida.Entradas(), 2);
            saida.Concluir();
        }
        const QByteArray esperado = "antes" + k + "acao    " + zeros + "7\r\n" + k + "MAO     " +
                                    zeros.left(28) + "12\r\n" + k + "a\r\nb?    " + zeros + "3\r\n";
        EXPECT_EQ(destino.toStdString(), esperado.toStdString());
        {
            TSaidaRemessa inacabada(removerAcentos, destino, 0);
            inacabada.Entrada(registro(u"x", 1));
        }
        EXPECT_TRUE(destino.endsWith("3\r\n"));
    }
    // As entry texts, the records of an entry joined by CR LF.
    QStringList entradas;
    TSaidaRemessa textos(entradas);
    textos.Entrada(registro(u"um", 1));
    textos.Acrescentar(registro(u"dois", 2), true);
    ASSERT_EQ(entradas.size(), 1);
    EXPECT_EQ(entradas[0], u"\u00c9um      "_qs + QString(29, u'0') + u"1\r\n\u00c9DOIS    "_qs +
                               QString(29, u'0') + u"2"_qs);
}

TEST(LayoutBancos, RecordsAsDataStateOnlyTheirDifferencesFromTheStandard) {
    using DescricoesDados::TRegistrosDados;
    const TRegistrosDados dados("# comment\n"
                                "registro\tH\tteste header\t240\tfebraban=HeaderArquivo\n"
                                "1\t3\tK\tbanco\t999\n"
                                "53\t58\tN\tagência\n"
                                "\n"
                                "registro\tT\tteste trailer\t400\n"
                                "1\t1\tK\tregistro\t9\n"
                                "2\t400\tB\n"
                                "lista\tTodas\tT\tH\tbase:Trailer400\n",
                                u"teste"_qs);
    const TDescricaoRegistro* h = dados.Registro(u"H"_qs);
    ASSERT_TRUE(h);
    // The bank's field at 53-58 takes the place of the standard agency and its blank.
    const QString vazio = RegistroVazio(*h);
    EXPECT_EQ(vazio.left(8), u"99900000"_qs);
    TRegistroCNAB r(*h);
    for (int i = 0; i < h->QuantidadeValores(); ++i)
        r << (i == 3 ? u"12345"_qs : QString());
    EXPECT_EQ(r.Texto().mid(52, 6), u"012345"_qs);
    ASSERT_TRUE(dados.Lista(u"Todas"_qs));
    EXPECT_EQ(dados.Lista(u"Todas"_qs)->size(), 3);
    EXPECT_FALSE(dados.Registro(u"X"_qs));
    for (const char* errado :
         {"registro\tA\ta\t240\tfebraban=Segmento\n1\t240\tB\n", "registro\tA\ta\t240\n1\t240\tZ\n",
          "1\t240\tB\n", "registro\tA\ta\t240\n1\t200\tB\n"})
        EXPECT_THROW(TRegistrosDados(errado, u"teste"_qs), EVizeBoleto) << errado;
    EXPECT_THROW(DescricoesDados::Registro(u"itau", u"inexistente"), EVizeBoleto);
    EXPECT_THROW(DescricoesDados::Registro(u"inexistente", u"Header400"), EVizeBoleto);
}

TEST(LayoutBancos, CodeTablesAsDataStateOnlyTheirDifferencesFromTheirBase) {
    using TextosDados::TTabelasDados;
    const TTabelasDados dados("tabela\tPadrao\n"
                              "1\tum\n"
                              "2\tdois\n"
                              "3\ttrês\n"
                              "tabela\tBanco\tbase=Padrao\n"
                              "2\tdois do banco\n"
                              "3\t-\n"
                              "9\tlinha\\r\\nquebrada em C:\\pasta\n"
                              "8\tAgência\\\\nosso\n"
                              "tabela\tFiltrada\tbase=Padrao\tcodigos=1-2,4\n"
                              "02\tdois próprio\n"
                              "0\tzero\n",
                              u"teste"_qs, u"teste"_qs);
    const std::vector<TCodigoTexto>* banco = dados.Tabela(u"Banco"_qs);
    ASSERT_TRUE(banco);
    ASSERT_EQ(banco->size(), 4u);
    EXPECT_STREQ(TextosDados::Texto(*banco, 1), "um");
    EXPECT_STREQ(TextosDados::Texto(*banco, 2), "dois do banco");
    EXPECT_EQ(TextosDados::Texto(*banco, 3), nullptr);
    EXPECT_STREQ(TextosDados::Texto(*banco, 9), "linha\r\nquebrada em C:\\pasta");
    EXPECT_STREQ(TextosDados::Texto(*banco, 8), "Agência\\nosso");
    // Only the listed codes of the base; "02" takes the place of the base's 2; code order kept.
    const std::vector<TCodigoTexto>* filtrada = dados.Tabela(u"Filtrada"_qs);
    ASSERT_TRUE(filtrada);
    std::vector<std::pair<int, std::string>> lidas;
    for (const TCodigoTexto& t : *filtrada)
        lidas.emplace_back(t.codigo, t.texto);
    EXPECT_EQ(lidas, (std::vector<std::pair<int, std::string>>{{0, "zero"}, {1, "um"}, {2, "dois próprio"}}));
    EXPECT_THROW(TTabelasDados("tabela\tA\tbase=Falta\n1\tx\n", u"teste"_qs, u"teste"_qs), EVizeBoleto);
    EXPECT_THROW(TTabelasDados("tabela\tA\tcodigos=1-x\n1\tx\n", u"teste"_qs, u"teste"_qs), EVizeBoleto);
    EXPECT_THROW(TTabelasDados("tabela\tA\tbasse=B\n1\tx\n", u"teste"_qs, u"teste"_qs), EVizeBoleto);
    EXPECT_THROW(TTabelasDados("1\tsem tabela\n", u"teste"_qs, u"teste"_qs), EVizeBoleto);
    EXPECT_THROW(TextosDados::Textos(u"hsbc", u"inexistente"), EVizeBoleto);
    // A table of other columns is read into the bank's own records, occurrence types by name.
    struct TLinha {
        int codigo;
        TVizeTipoOcorrencia tipo;
        const char* texto;
    };
    const std::vector<TLinha> linhas = TextosDados::Como<TLinha>(u"ailos", u"Retorno.Tipos.240");
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front().codigo, 2);
    EXPECT_EQ(linhas.front().tipo, toRetornoRegistroConfirmado);
    EXPECT_STREQ(linhas.front().texto, "02-Entrada Confirmada");
    const std::vector<TTabelaMotivos::TGrupo> grupos =
        TextosDados::GruposMotivos(u"hsbc", u"TabelaMotivosHSBC");
    ASSERT_GT(grupos.size(), 5u);
    EXPECT_EQ(grupos.front().tipos, std::vector<TVizeTipoOcorrencia>{toRetornoAlteracaoOutrosDadosRejeitada});
    // A code where a type belongs is refused, not read as some type.
    EXPECT_THROW(TextosDados::GruposMotivos(u"ailos", u"Retorno.Tipos.400"), EVizeBoleto);
}

// Texts a bank words otherwise than the table it starts from, read from its folder's data as
// the code had them.
TEST(LayoutBancos, TextsOfTheBanksOwnWordingReadFromData) {
    struct TMotivo {
        TVizeTipoCobranca banco;
        TVizeTipoOcorrencia tipo;
        const char* codigo;
        const char* texto;
        bool numero = true; // the layout reads the motive as a number
    };
    const TMotivo motivos[] = {
        {cobBicBanco, toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
        {cobBancoBocomBBM, toRetornoComandoRecusado, "98",
         "98-Inclusão bloqueada face a determinação judicial", false},
        {cobBancoBocomBBM, toRetornoLiquidado, "42", "42-Rateio não efetuado", false},
        {cobBradescoSICOOB, toRetornoBaixadoInstAgencia, "00", "00-Baixa Comandada"},
        {cobBradescoSICOOB, toRetornoRegistroConfirmado, "75",
         "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    };
    for (const TMotivo& m : motivos) {
        SCOPED_TRACE(m.texto);
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(m.banco);
        TVizeBancoClass& layout = *boleto.Banco().BancoClass();
        EXPECT_EQ(m.numero ? layout.CodMotivoRejeicaoToDescricao(m.tipo, QByteArray(m.codigo).toInt())
                           : layout.CodMotivoRejeicaoToDescricao(m.tipo, QString::fromLatin1(m.codigo)),
                  QString::fromUtf8(m.texto));
    }
    TVizeBoleto sicredi;
    sicredi.Banco().SetTipoCobranca(cobSicred);
    EXPECT_EQ(
        sicredi.Banco().BancoClass()->CompOcorrenciaOutrosDadosToDescricao(TCompDescontoDiasAntecipacao),
        u"Desconto por dia de antecipação "_qs);
    EXPECT_EQ(TVizeBancoBanese::CodigoLiquidacao_Descricao(2), u"Casa Lotérica"_qs);
    EXPECT_EQ(TVizeBancoBanese::CodigoLiquidacao_Descricao(8), u"Em Cartório"_qs);
    EXPECT_EQ(TVizeBancoBanese::CodigoLiquidacao_Descricao(9), QString());
}

TEST(LayoutBancos, UndeclaredVariantsAreRefusedBeforeAnyRecord) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasilSICOOB, c400);
    PreencherTitulosBB(boleto, u"1"_qs);
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = u"sicoob400.rem"_qs;
    try {
        TRelogioFixo relogio;
        boleto.GerarRemessa(1);
        FAIL() << "a CNAB 400 file was written";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"CNAB 400 não implementado.");
    }
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"sicoob400.rem"_qs)));
    QStringList linhas{QString(400, u' ')};
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "a CNAB 400 return was read";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
}

// A layout whose reader stops on a W segment, after the widths changed for the file.
class TBancoFalhaNoMeio : public TVizeBancoBrasil {
public:
    using TVizeBancoBrasil::TVizeBancoBrasil;

protected:
    bool LerSegmentoAdicional240(QChar segmento, const QString&, TVizeTitulo*) override {
        if (segmento == u'W') throw EVizeBoleto(u"segmento W recusado"_qs);
        return false;
    }
};

struct TEstadoLayout {
    int numero, correspondente, nossoNumero, agencia, conta, carteira, documento;
    QString nome;
    bool operator==(const TEstadoLayout&) const = default;
};

TEstadoLayout Estado(TVizeBanco& b) {
    return {b.Numero(),       b.NumeroCorrespondente(), b.TamanhoMaximoNossoNum(),  b.TamanhoAgencia(),
            b.TamanhoConta(), b.TamanhoCarteira(),      b.TamanhoNumeroDocumento(), b.Nome()};
}

QStringList LinhasFixture(const QString& nome) {
    QFile arquivo(TestFile(u"collection/banks/brasil/fixtures/"_qs + nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    linhas.removeLast();
    return linhas;
}

TEST(LayoutBancos, AReaderFailingHalfWayLeavesTheLayoutAsBuilt) {
    // A stand-in layout borrows a bank's slot for the test and gives it back afterwards.
    const TVizeBancoFactory::TCriador anterior = TVizeBancoFactory::Criador(cobBancoCora);
    TVizeBancoFactory::Registrar({cobBancoCora},
                                 [](TVizeBanco* o) { return std::make_unique<TBancoFalhaNoMeio>(o); });
    const TVizeTipoCobranca tipo = cobBancoCora;
    TVizeBoleto boleto;
    PrepararBoleto(boleto, tipo, c240);
    const TEstadoLayout antes = Estado(boleto.Banco());
    QStringList linhas = LinhasFixture(u"brasil240.ret"_qs);
    QString w = linhas[4];
    w[13] = u'W';
    linhas.insert(5, w);
    EXPECT_THROW(boleto.Banco().LerRetorno240(linhas), EVizeBoleto);
    if (anterior)
        TVizeBancoFactory::Registrar({cobBancoCora}, anterior);
    else
        TVizeBancoFactory::Remover(cobBancoCora);
    EXPECT_EQ(Estado(boleto.Banco()), antes);

    // Banco do Brasil's own CNAB 400 reader stopping on a motive that is not a number.
    TVizeBoleto bb;
    PrepararBoleto(bb, cobBancoDoBrasil, c400, u"482193"_qs);
    const TEstadoLayout antesBB = Estado(bb.Banco());
    QStringList conv6 = LinhasFixture(u"brasil400_convenio6.ret"_qs);
    conv6[2].replace(80, 2, u"XY"_qs);
    EXPECT_THROW(bb.Banco().LerRetorno400(conv6), qelt::Exception);
    EXPECT_EQ(Estado(bb.Banco()), antesBB);
}

TEST(LayoutBancos, AnotherBanksReturnLeavesTheTitlesUntouched) {
    for (const TVizeTipoCobranca tipo : {cobBancoDoBrasil, cobBancoDoBrasilSICOOB}) {
        TVizeBoleto boleto;
        PrepararBoleto(boleto, tipo, c240);
        PreencherTitulosBB(boleto, u"1"_qs);
        boleto.NomeArqRetorno = u"outro.ret "_qs;
        QStringList linhas = LinhasFixture(u"brasil240.ret"_qs);
        linhas[0].replace(0, 3, u"237"_qs);
        try {
            boleto.Banco().LerRetorno240(linhas);
            FAIL() << "another bank's file read";
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), u"outro.ret não é um arquivo de retorno do Banco do Brasil");
        }
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
        EXPECT_EQ(boleto.ListadeBoletos()[0]->SeuNumero, u"1001");
    }
}

TEST(LayoutBancos, AFailingTitleStopsTheRemittanceAndNoFileIsWritten) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    PreencherTitulosBB(boleto);
    boleto.ListadeBoletos()[1]->Instrucao1 = boleto.ListadeBoletos()[1]->Instrucao2 = u"07"_qs;
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = u"falha.rem"_qs;
    EXPECT_THROW(boleto.GerarRemessa(1), qelt::Exception);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"falha.rem"_qs)));
}

TEST(LayoutBancos, AWrongBarCodeIsRefusedNamingTheBank) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, u"1207113"_qs);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    EXPECT_NO_THROW(layout.ConferirCodigoBarras(u"00195386000000040000000001207113000900020618"_qs));
    for (const char* codigo :
         {"00196386000000040000000001207113000900020618", "0019538600000004000000000120711300090002061",
          "23795386000000040000000001207113000900020618"}) {
        try {
            layout.ConferirCodigoBarras(QString::fromLatin1(codigo));
            ADD_FAILURE() << codigo;
        } catch (const EVizeBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Banco do Brasil: código de barras inválido")) << codigo;
        }
    }
    // A convênio longer than any the bank numbers gives no bar code at all.
    boleto.Cedente().Convenio = u"12345678"_qs;
    TVizeTitulo& t = NovoTitulo(boleto, u"17"_qs, u"1"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    EXPECT_THROW(CodigoBarrasAnotado(boleto.Banco(), &t), qelt::Exception);
}

} // namespace
} // namespace qelt::test::boleto

namespace qelt::test::boleto {
namespace {

// A return of the layout with one line of a record type no layout has: the header and trailers
// of the layout's own remittance (turned into a return's), or plain ones where it writes none.
QStringList RetornoComLinhaDesconhecida(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    QStringList remessa;
    try {
        TRelogioFixo relogio;
        PreencherTitulosPadrao(boleto, [](TVizeTitulo&, int) {});
        remessa = boleto.GerarLinhasRemessa(1);
    } catch (const std::exception&) {
        // a layout that writes no remittance for the harness titles still reads returns
    }
    const int largura = layout == c240 ? 240 : 400;
    const QString codigo = CampoZ(boleto.Banco().Numero(), 3);
    if (layout == c400) {
        QString header = remessa.value(0, u"0"_qs).leftJustified(400, u' ', true);
        header.replace(0, 9, u"02RETORNO"_qs);
        if (remessa.isEmpty()) header.replace(76, 3, codigo);
        return {header, u"6"_qs.leftJustified(largura), u"9"_qs.leftJustified(largura)};
    }
    QString header = remessa.value(0, codigo + u"00000"_qs).leftJustified(240, u' ', true);
    header[142] = u'2';
    QString desconhecida = header;
    desconhecida[7] = u'4';
    const QString lote = remessa.size() > 2 ? remessa[1] : (codigo + u"00011"_qs).leftJustified(240);
    const QString fimLote =
        remessa.size() > 2 ? remessa[remessa.size() - 2] : (codigo + u"00015"_qs).leftJustified(240);
    const QString fim = remessa.size() > 2 ? remessa.last() : (codigo + u"99999"_qs).leftJustified(240);
    return {header, lote, desconhecida, fimLote, fim};
}

} // namespace

// Every registered layout's reader reports a detail of a record type it does not know, or
// refuses the file: none drops it in silence.
TEST(LayoutBancos, EveryLayoutReportsALineOfAnUnknownType) {
    QStringList lidos, silenciosos;
    for (const TVizeTipoCobranca tipo : BancosRegistrados()) {
        for (const TVizeLayoutRemessa layout : {c400, c240}) {
            TVizeBoleto boleto;
            boleto.Banco().SetTipoCobranca(tipo);
            const TVarianteCNAB variante = layout == c240 ? vcRetorno240 : vcRetorno400;
            if (!(boleto.Banco().BancoClass()->VariantesCNAB() & variante)) continue;
            boleto.LayoutRemessa = layout;
            PreencherCedentePadrao(boleto);
            boleto.LeCedenteRetorno = true;
            QStringList linhas = RetornoComLinhaDesconhecida(boleto, layout);
            const QString nome =
                TVizeBancoFactory::NomeTipoCobranca(tipo) + (layout == c240 ? u" 240"_qs : u" 400"_qs);
            try {
                if (layout == c240)
                    boleto.Banco().LerRetorno240(linhas);
                else
                    boleto.Banco().LerRetorno400(linhas);
            } catch (const std::exception&) {
                continue; // the file refused: not silent
            }
            lidos << nome;
            const QString esperado = QStringLiteral("linha %1: registro tipo \"%2\" não lido pelo layout")
                                         .arg(layout == c240 ? 3 : 2)
                                         .arg(QChar(layout == c240 ? u'4' : u'6'));
            if (!boleto.LinhasNaoLidas.contains(esperado))
                silenciosos << nome + u" ["_qs + boleto.LinhasNaoLidas.join(u";"_qs) + u"]"_qs;
        }
    }
    EXPECT_TRUE(silenciosos.isEmpty()) << silenciosos.join(u", "_qs).toStdString();
    // the file reached the detail loop of the banks with their own readers
    for (const char* banco : {"cobBRB 400", "cobBancoCresolSCRS 400", "cobBancoSisprime 400",
                              "cobBancoVotorantim 400", "cobBancoPine 400", "cobBradescoSICOOB 400"})
        EXPECT_TRUE(lidos.contains(QString::fromLatin1(banco)))
            << banco << " | " << lidos.join(u", "_qs).toStdString();
    EXPECT_GT(lidos.size(), 40) << lidos.join(u", "_qs).toStdString();
}

} // namespace qelt::test::boleto
