// Banco do Brasil CNAB 240 and 400 remittances: whole files against the references of
// gerar_referencias.py, and the field rules that the references do not reach.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

TVizeBancoBrasil& Layout(TVizeBoleto& boleto) {
    return dynamic_cast<TVizeBancoBrasil&>(*boleto.Banco().BancoClass());
}

TEST(BancoBrasilRemessa240, WholeFile) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240);
    boleto.Cedente().Modalidade = QStringLiteral("019");
    PreencherTitulosBB(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/brasil/golden/brasil240.rem");
    // The writer leaves the bank's species code in the title and counts S segments per file.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"02");
    EXPECT_EQ(boleto.ListadeBoletos()[2]->EspecieDoc, u"12");
    EXPECT_EQ(Layout(boleto).QtMsg(), 0);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/brasil/golden/brasil240.rem");
}

TEST(BancoBrasilRemessa240, LayoutVersionsAndTestMark) {
    struct TCaso {
        int versao;
        const char* arquivo;
        const char* fim;
        const char* lote;
    };
    const TCaso casos[] = {{0, "030", "CSP000", "020"},
                           {50, "030", "CSP000", "020"},
                           {40, "040", "      ", "030"},
                           {84, "084", "      ", "043"},
                           {87, "087", "      ", "045"}};
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, c240);
        boleto.Banco().SetLayoutVersaoArquivo(c.versao);
        boleto.Homologacao = true;
        PreencherTitulosBB(boleto);
        const QStringList linhas = LinhasRemessa(boleto);
        EXPECT_EQ(linhas[0].mid(163, 3), QLatin1StringView(c.arquivo)) << c.versao;
        EXPECT_EQ(linhas[0].mid(222, 6), QLatin1StringView(c.fim)) << c.versao;
        EXPECT_EQ(linhas[1].mid(13, 3), QLatin1StringView(c.lote)) << c.versao;
        EXPECT_EQ(linhas[1].mid(51, 2), u"TS");
    }
}

// Segment P of the first title after the title is adjusted; positions are 1-based.
QString SegmentoP(const std::function<void(TVizeBoleto&, TVizeTitulo&)>& ajustar,
                  const QString& convenio = QStringLiteral("7654321")) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240, convenio);
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(10);
    ajustar(boleto, t);
    const QStringList linhas = LinhasRemessa(boleto);
    return linhas[2];
}

TEST(BancoBrasilRemessa240, CarteiraCodeNossoNumeroAndProtest) {
    // Simple title in carteira 11 or 12: code 1; carteira 31 keeps its characteristic.
    EXPECT_EQ(
        Copy(SegmentoP([](TVizeBoleto&, TVizeTitulo& t) { t.SetCarteira(QStringLiteral("12")); }), 58, 1),
        u"1");
    EXPECT_EQ(Copy(SegmentoP([](TVizeBoleto&, TVizeTitulo& t) {
                       t.SetCarteira(QStringLiteral("31"));
                       t.CaracTitulo = tcCaucionada;
                   }),
                   58, 1),
              u"3");
    // The bank numbers the titles it issues: 20 zeros.
    const QString bancoEmite = SegmentoP([](TVizeBoleto& b, TVizeTitulo& t) {
        b.Cedente().ResponEmissao = tbBancoEmite;
        t.SetNossoNumero(QStringLiteral("0"));
    });
    EXPECT_EQ(Copy(bancoEmite, 38, 20), QString(20, u'0'));
    EXPECT_EQ(Copy(bancoEmite, 61, 2), u"11");
    // A 4-digit convênio carries the check digit after the number.
    EXPECT_EQ(Copy(SegmentoP([](TVizeBoleto&, TVizeTitulo& t) { t.SetNossoNumero(QStringLiteral("7")); },
                             QStringLiteral("4821")),
                   38, 20),
              u"48210000007X        ");
    // Protest: never for cnNaoProtestar; negativação takes its own days.
    EXPECT_EQ(Copy(SegmentoP([](TVizeBoleto&, TVizeTitulo& t) {
                       t.CodigoNegativacao = cnNaoProtestar;
                       t.SetDiasDeProtesto(10);
                   }),
                   221, 3),
              u"300");
    EXPECT_EQ(Copy(SegmentoP([](TVizeBoleto&, TVizeTitulo& t) {
                       t.CodigoNegativacao = cnNegativar;
                       t.SetDiasDeNegativacao(10);
                   }),
                   221, 3),
              u"810");
    // A discount without a date: code 3, no date.
    const QString semData = SegmentoP([](TVizeBoleto&, TVizeTitulo& t) { t.ValorDesconto = 1.5; });
    EXPECT_EQ(Copy(semData, 142, 9), u"300000000");
    EXPECT_EQ(Copy(semData, 151, 15), u"000000000000150");
}

TEST(BancoBrasilRemessa240, TwoTitlesWithoutEmailCountTenRecords) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c240);
    PreencherTitulosBB(boleto);
    boleto.ListadeBoletos()[0]->CarteiraEnvio = tceCedente;
    boleto.ListadeBoletos().Delete(2);
    const QStringList linhas = LinhasRemessa(boleto);
    ASSERT_EQ(linhas.size(), 10);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(linhas[2 + i].mid(8, 5), CampoZ(i + 1, 5));
    EXPECT_EQ(linhas[8].mid(17, 6), u"000008");
    EXPECT_EQ(linhas[9].mid(23, 6), u"000010");
}

TEST(BancoBrasilRemessa400, WholeFileSevenDigitConvenio) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    boleto.Cedente().Modalidade = QStringLiteral("019");
    PreencherTitulosBB(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/brasil/golden/brasil400_convenio7.rem");
}

TEST(BancoBrasilRemessa400, WholeFileFourDigitConvenioWithNegativacao) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, QStringLiteral("4821"));
    boleto.Cedente().Modalidade = QStringLiteral("019");
    {
        TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("18"), QStringLiteral("5"));
        TituloPessoa(t);
        t.NumeroDocumento = QStringLiteral("NF2001");
        t.SeuNumero = QStringLiteral("2001");
        t.Instrucao1 = QStringLiteral("00");
        t.Instrucao2 = QStringLiteral("00");
        t.SetDiasDeProtesto(10);
    }
    {
        TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("18"), QStringLiteral("7"));
        TituloPessoa(t);
        t.NumeroDocumento = QStringLiteral("NF2002");
        t.SeuNumero = QStringLiteral("2002");
        t.Instrucao1 = QStringLiteral("88");
        t.OrgaoNegativador = QStringLiteral("1");
        t.SetDiasDeNegativacao(15);
    }
    EXPECT_REMESSA_GOLDEN(boleto, 2, "collection/banks/brasil/golden/brasil400_convenio4.rem");
    EXPECT_TRUE(boleto.ListadeBoletos()[0]->Instrucao1.isEmpty());
}

// Detail record of one title (second line of the file) and its instructions.
struct TDetalhe {
    QString linha;
    QString instrucao1, instrucao2;
};

TDetalhe Detalhe400(const std::function<void(TVizeTitulo&)>& ajustar,
                    const QString& convenio = QStringLiteral("7654321"),
                    const QString& carteira = QStringLiteral("17")) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, convenio);
    TVizeTitulo& t = NovoTitulo(boleto, carteira, QStringLiteral("1"));
    t.SetVencimento(QDate(2025, 4, 15)); // a Tuesday
    t.SetValorDocumento(10);
    ajustar(t);
    const QStringList linhas = LinhasRemessa(boleto);
    return {linhas[1], t.Instrucao1, t.Instrucao2};
}

TEST(BancoBrasilRemessa400, InstructionsAndProtestDays) {
    struct TCaso {
        const char* nome;
        std::function<void(TVizeTitulo&)> ajustar;
        const char* instrucoes; // 157-160
        const char* dias;       // 392-393
    };
    const TCaso casos[] = {
        {"nothing", [](TVizeTitulo&) {}, "0000", "  "},
        {"zeros", [](TVizeTitulo& t) { t.Instrucao1 = t.Instrucao2 = QStringLiteral("00"); }, "0000", "  "},
        {"10 calendar days", [](TVizeTitulo& t) { t.SetDiasDeProtesto(10); }, "0006", "10"},
        {"4 working days",
         [](TVizeTitulo& t) {
             t.SetTipoDiasProtesto(diUteis);
             t.SetDiasDeProtesto(4);
         },
         "0400", "  "},
        {"3 calendar days, instruction 1 taken",
         [](TVizeTitulo& t) {
             t.Instrucao1 = QStringLiteral("07");
             t.SetDiasDeProtesto(3);
         },
         "0703", "  "},
        {"protest code with days",
         [](TVizeTitulo& t) {
             t.Instrucao1 = QStringLiteral("10");
             t.Instrucao2 = QStringLiteral("06");
             t.SetDiasDeProtesto(10);
         },
         "1000", "  "},
        {"negativação days win",
         [](TVizeTitulo& t) {
             t.SetDiasDeNegativacao(15);
             t.SetDiasDeProtesto(10);
         },
         "0006", "15"},
        {"write-off", [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, "0000", "00"},
    };
    for (const TCaso& c : casos) {
        const TDetalhe d = Detalhe400(c.ajustar);
        EXPECT_EQ(Copy(d.linha, 157, 4), QLatin1StringView(c.instrucoes)) << c.nome;
        EXPECT_EQ(Copy(d.linha, 392, 2), QLatin1StringView(c.dias)) << c.nome;
    }
    const TDetalhe comDias = Detalhe400([](TVizeTitulo& t) {
        t.Instrucao1 = QStringLiteral("10");
        t.Instrucao2 = QStringLiteral("06");
    });
    EXPECT_EQ(comDias.instrucao2, u"00");
}

TEST(BancoBrasilRemessa400, ChangeOfReceivingLimitCarriesTheWriteOffDays) {
    const TDetalhe d = Detalhe400([](TVizeTitulo& t) {
        t.OcorrenciaOriginal.Tipo = toRemessaAlterarPrazoLimiteRecebimento;
        t.Instrucao1 = QStringLiteral("07");
        t.DataLimitePagto = QDate(2025, 4, 25);
    });
    EXPECT_EQ(Copy(d.linha, 109, 2), u"39");
    EXPECT_EQ(Copy(d.linha, 157, 4), u"0000");
    EXPECT_EQ(Copy(d.linha, 174, 6), u"010000");
    EXPECT_EQ(d.instrucao1, u"00");
}

TEST(BancoBrasilRemessa400, EqualInstructionsStopTheFile) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    t.Instrucao1 = t.Instrucao2 = QStringLiteral("07");
    try {
        LinhasRemessa(boleto);
        FAIL() << "equal instructions accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"A Instrução1 não pode ser igual a Instrução2.");
    }
}

TEST(BancoBrasilRemessa400, ConvenioFieldsAndBankNumberedCarteiras) {
    // 5-digit convênio: blank-filled in the type-1 detail.
    const TDetalhe cinco = Detalhe400([](TVizeTitulo&) {}, QStringLiteral("48219"), QStringLiteral("18"));
    EXPECT_EQ(Copy(cinco.linha, 1, 1), u"1");
    EXPECT_EQ(Copy(cinco.linha, 32, 6), u" 48219");
    // Carteira 11: the bank numbers the title.
    const TDetalhe onze = Detalhe400([](TVizeTitulo&) {}, QStringLiteral("4821"), QStringLiteral("11"));
    EXPECT_EQ(Copy(onze.linha, 63, 12), u"00000000000 ");
    // Discount without a valid date, and the kind of cobrança of carteira 17.
    const TDetalhe desconto = Detalhe400([](TVizeTitulo& t) {
        t.ValorDesconto = 2;
        t.VIZeBoleto()->Cedente().CaracTitulo = tcDescontada;
    });
    EXPECT_EQ(Copy(desconto.linha, 174, 6), u"777777");
    EXPECT_EQ(Copy(desconto.linha, 102, 5), u"04DSC");
}

// The bytes written straight from the records are the entries' texts made into Latin-1 lines:
// accented letters plain with or without the file's switch, capitals beyond a-z, characters
// outside Latin-1, a line break inside a value.
TEST(BancoBrasilRemessa, FileBytesAreTheEntriesAsLatin1Lines) {
    for (const TVizeLayoutRemessa layout : {c240, c400})
        for (const bool semAcentos : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (layout == c240 ? "240" : "400") << " sem acentos " << semAcentos);
            TVizeBoleto boleto;
            PrepararBoleto(boleto, cobBancoDoBrasil, layout);
            PreencherTitulosBB(boleto);
            boleto.RemoveAcentosArqRemessa = semAcentos;
            TVizeTitulo& primeiro = *boleto.ListadeBoletos()[0];
            primeiro.Sacado.NomeSacado = QStringLiteral("José da Conceição Straße");
            primeiro.Sacado.Cidade = QStringLiteral("Łódź \u2603");
            boleto.ListadeBoletos()[1]->Mensagem = {QStringLiteral("Primeira linha\nsegunda")};
            QByteArray esperado;
            for (const QString& linha : LinhasRemessa(boleto))
                esperado += (semAcentos ? RemoverAcentos(linha) : linha).toLatin1() + "\r\n";
            const QByteArray bytes = GerarRemessaBytes(boleto, 1);
            EXPECT_EQ(bytes, esperado);
            EXPECT_TRUE(bytes.contains("Jose da Conceicao") || bytes.contains("JOSE DA CONCEICAO"));
            EXPECT_TRUE(bytes.contains("Lodz ?") || bytes.contains("LODZ ?"));
        }
}

// The nosso número's size is asked of the bank once per file for each carteira and length class:
// titles of two carteiras, short and long numbers mixed, are written as each title alone is.
TEST(BancoBrasilRemessa, NossoNumeroSizePerCarteiraWithinOneFile) {
    for (const TVizeLayoutRemessa layout : {c240, c400}) {
        SCOPED_TRACE(layout == c240 ? "240" : "400");
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, layout, QStringLiteral("123456"));
        struct TCaso {
            const char* carteira;
            const char* nosso;
            const char* completo; // without the digit
            bool digito;          // in CNAB 240
        };
        // A short number of carteira 16 is stored with 11 digits, which that carteira reads as the
        // 17-digit form.
        const TCaso casos[] = {{"16", "12345678901234567", "12345678901234567", false},
                               {"18", "42", "12345600042", true},
                               {"16", "7", "00000000000000007", false},
                               {"18", "76543210987654321", "76543210987654321", false},
                               {"18", "43", "12345600043", true}};
        for (const TCaso& c : casos) {
            TVizeTitulo& t =
                NovoTitulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nosso));
            t.SetVencimento(QDate(2025, 4, 15));
            t.SetValorDocumento(10);
            t.NumeroDocumento = QStringLiteral("1");
        }
        const QStringList linhas = LinhasRemessa(boleto);
        QByteArray esperado;
        for (const QString& linha : linhas)
            esperado += linha.toLatin1() + "\r\n";
        EXPECT_EQ(GerarRemessaBytes(boleto, 1), esperado);
        for (int i = 0; i < int(std::size(casos)); ++i) {
            const TCaso& c = casos[i];
            // Segment P's 38-57 of each title (after the two headers), or the detail's 63-74 (the
            // number cut at 11 characters, then the digit).
            const QString linha = layout == c240 ? linhas[2 + 3 * i] : linhas[1 + 2 * i];
            const QString campo = layout == c240 ? Copy(linha, 38, 20) : Copy(linha, 63, 12);
            QString completo = QString::fromLatin1(c.completo);
            if (layout == c400) completo.truncate(11);
            // the 400 detail of a convênio under 7 digits has a digit whatever the form
            if (c.digito || layout == c400)
                completo += Layout(boleto).CalcularDigitoVerificador(boleto.ListadeBoletos()[i]);
            EXPECT_EQ(campo.trimmed(), completo) << c.carteira << " " << c.nosso;
        }
    }
}

using TAjuste = std::function<void(TVizeTitulo&)>;

// A file of plain titles with each adjusted one (or `vezes` of them in a row) between two of
// them: its bytes are the titles' entries written one by one, each as if alone in its file.
void EsperarComoCadaUm(TVizeLayoutRemessa layout, const QString& convenio,
                       std::initializer_list<TAjuste> ajustes, int vezes = 1) {
    SCOPED_TRACE(testing::Message() << (layout == c240 ? "240 " : "400 ") << convenio.toStdString());
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, layout, convenio);
    int n = 0;
    auto titulo = [&](const TAjuste& ajustar) {
        TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QString::number(++n));
        t.SetVencimento(QDate(2025, 4, 15));
        t.SetValorDocumento(10 + n);
        t.NumeroDocumento = QString::number(n);
        t.Sacado.NomeSacado = QStringLiteral("Jose da Silva");
        t.Sacado.CNPJCPF = QStringLiteral("52998224725");
        t.Sacado.Cidade = QStringLiteral("Sao Paulo");
        if (ajustar) ajustar(t);
    };
    titulo({});
    for (const TAjuste& ajustar : ajustes) {
        for (int i = 0; i < vezes; ++i)
            titulo(ajustar);
        titulo({});
    }
    const QStringList linhas = LinhasRemessa(boleto);
    QByteArray esperado;
    for (const QString& linha : linhas)
        esperado += linha.toLatin1() + "\r\n";
    EXPECT_EQ(GerarRemessaBytes(boleto, 1), esperado);
}

// A file's titles share one record for the fields fixed for the file or by a few codes: titles
// that differ in one of those codes, plain titles between them, are written as each alone is
// (the codes too long to share, or outside plain ASCII, included).
TEST(BancoBrasilRemessa, TitlesDifferingInSharedCodesWrittenAsEachAlone) {
    const std::initializer_list<TAjuste> ajustes = {
        [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; },
        [](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
        [](TVizeTitulo& t) { t.CaracTitulo = tcVinculada; },
        [](TVizeTitulo& t) { t.CarteiraEnvio = tceBancoEmail; },
        [](TVizeTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); },
        [](TVizeTitulo& t) { t.EspecieDoc = QString(70, u'X'); },
        [](TVizeTitulo& t) { t.EspecieDoc = QStringLiteral("Duplicata de serviço"); },
        [](TVizeTitulo& t) { t.Aceite = atSim; },
        [](TVizeTitulo& t) { t.SetCodigoMora(QStringLiteral("2")); },
        [](TVizeTitulo& t) {
            t.ValorDesconto = 2;
            t.DataDesconto = QDate(2025, 4, 1);
        },
        [](TVizeTitulo& t) { t.SetDiasDeProtesto(5); },
        [](TVizeTitulo& t) { t.DataBaixa = QDate(2025, 6, 14); },
        [](TVizeTitulo& t) { t.Sacado.Pessoa = pJuridica; },
        [](TVizeTitulo& t) { t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("52998224725"); },
        [](TVizeTitulo& t) { t.PercentualMulta = 2; },
        [](TVizeTitulo& t) {
            t.PercentualMulta = 2;
            t.MultaValorFixo = true;
        },
        [](TVizeTitulo& t) { t.Instrucao1 = QStringLiteral("09"); },
        [](TVizeTitulo& t) { t.SetCarteira(QStringLiteral("11")); },
    };
    for (const TVizeLayoutRemessa layout : {c240, c400})
        for (const QString& convenio : {QStringLiteral("7654321"), QStringLiteral("123456")})
            EsperarComoCadaUm(layout, convenio, ajustes);
}

// The 400 titles of the common form are written straight from the records kept for the file,
// only their own values written in: values those writers leave to the general builder
// (accents, other characters outside printable ASCII, texts and numbers beyond their fields,
// digits among punctuation, amounts and dates it formats itself) give the bytes the general
// builder gives, and the titles after them are written from the kept records again.
TEST(BancoBrasilRemessa400, TitlesWrittenFromTheKeptRecordsAsEachAlone) {
    auto sacado = [](TVizeTitulo& t) -> TVizeSacado& { return t.Sacado; };
    const std::initializer_list<TAjuste> ajustes = {
        [&](TVizeTitulo& t) { sacado(t).NomeSacado = QStringLiteral("José da Conceição"); },
        [&](TVizeTitulo& t) {
            sacado(t).Logradouro = QStringLiteral("Praça da Sé");
            sacado(t).Cidade = QStringLiteral("São Paulo");
        },
        [&](TVizeTitulo& t) { sacado(t).NomeSacado = QStringLiteral("Jose\tda Silva"); },
        [](TVizeTitulo& t) { t.Mensagem = {QStringLiteral("Nao receber apos 30 dias")}; },
        [](TVizeTitulo& t) { t.Mensagem = {QStringLiteral("Linha\nquebrada")}; },
        [](TVizeTitulo& t) {
            t.Mensagem = {QStringLiteral("   "), QStringLiteral("segunda")};
        },
        [&](TVizeTitulo& t) {
            sacado(t).NomeSacado = QString(60, u'n');
            t.SeuNumero = QString(30, u's');
            t.NumeroDocumento = QStringLiteral("nf-000000012345");
        },
        [&](TVizeTitulo& t) {
            sacado(t).Logradouro = QString(30, u'r');
            sacado(t).Numero = QStringLiteral(" 12345 ");
            sacado(t).Complemento = QStringLiteral("fundos");
            sacado(t).Bairro = QStringLiteral("  Jardim Paulistano Norte ");
            sacado(t).Cidade = QStringLiteral(" campinas ");
            sacado(t).UF = QStringLiteral("sp");
        },
        [](TVizeTitulo& t) { // the longest the convênio takes
            const QString longo = QStringLiteral("12345678901234567");
            t.SetNossoNumero(
                longo.left(t.VIZeBoleto()->Banco().CalcularTamMaximoNossoNumero(t.Carteira(), longo)));
        },
        [](TVizeTitulo& t) { t.SetNossoNumero(QStringLiteral("0")); },
        [&](TVizeTitulo& t) {
            sacado(t).CNPJCPF = QStringLiteral("529.982.247-25");
            sacado(t).CEP = QStringLiteral("01430-000");
        },
        [](TVizeTitulo& t) {
            t.SetValorDocumento(0.125);
            t.ValorMoraJuros = 0.345;
            t.ValorIOF = 1.5;
            t.ValorAbatimento = 2.25;
        },
        [](TVizeTitulo& t) { t.ValorAbatimento = -3; },
        [](TVizeTitulo& t) { t.DataDocumento = QDate(); },
        [](TVizeTitulo& t) { t.DataDocumento = QDate(12000, 1, 1); },
        [](TVizeTitulo& t) {
            t.PercentualMulta = 2.5;
            t.DataMulta = QDate(2025, 4, 16);
        },
        [](TVizeTitulo& t) {
            t.PercentualMulta = 1e9;
            t.MultaValorFixo = true;
        },
    };
    // Titles of the same codes in a row, other than the plain ones, written from their own kept
    // records.
    const std::initializer_list<TAjuste> codigos = {
        [](TVizeTitulo& t) { t.SetCarteira(QStringLiteral("11")); },
        [](TVizeTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); },
        [](TVizeTitulo& t) { t.Aceite = atSim; },
        [&](TVizeTitulo& t) { sacado(t).Pessoa = pJuridica; },
        [](TVizeTitulo& t) { t.PercentualMulta = 2; },
        [](TVizeTitulo& t) {
            t.PercentualMulta = 1.5;
            t.MultaValorFixo = true;
            t.DataMulta = QDate(2025, 4, 20);
        },
    };
    for (const QString& convenio :
         {QStringLiteral("7654321"), QStringLiteral("123456"), QStringLiteral("4821")}) {
        EsperarComoCadaUm(c400, convenio, ajustes);
        EsperarComoCadaUm(c400, convenio, codigos, 3);
    }
}

// Titles after a plain one share its records' models and are written straight into the bytes:
// those that differ from a plain title in a text (accents, control characters, values beyond
// their fields, formatted documents), an amount, a date or the nosso número are written as the
// general writer writes each alone, under each class of convênio.
TEST(BancoBrasilRemessa, TitlesWrittenInPlaceAreTheGeneralWritersRecords) {
    using TAjuste = std::function<void(TVizeTitulo&)>;
    const QString longo = QStringLiteral("Avenida Brigadeiro Faria Lima de Sao Paulo"); // 42
    const TAjuste ajustes[] = {
        [](TVizeTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("José da Conceição"); },
        [](TVizeTitulo& t) { t.Sacado.Cidade = QStringLiteral("Łódź"); },
        [](TVizeTitulo& t) { t.NumeroDocumento = QStringLiteral("Nº 7"); },
        [](TVizeTitulo& t) { t.SeuNumero = QStringLiteral("seu\t1"); },
        [](TVizeTitulo& t) { t.Sacado.Complemento = QStringLiteral("apto ç"); },
        [](TVizeTitulo& t) { t.Mensagem = {QStringLiteral("Atenção")}; },
        [](TVizeTitulo& t) { t.Mensagem = {QStringLiteral("linha\nseguinte")}; },
        [](TVizeTitulo& t) {
            t.Mensagem = {QStringLiteral("   "), QStringLiteral("segunda")};
        },
        [](TVizeTitulo& t) { t.Mensagem = {QString(45, u'M') + QStringLiteral("ção")}; },
        [](TVizeTitulo& t) { t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista Ltda"); },
        // beyond their fields, an accent cut off included
        [&](TVizeTitulo& t) { t.Sacado.NomeSacado = longo + QStringLiteral("ção"); },
        [&](TVizeTitulo& t) { t.Sacado.Logradouro = longo; },
        [&](TVizeTitulo& t) { t.Sacado.Logradouro = longo.left(39); },
        [&](TVizeTitulo& t) { t.Sacado.Logradouro = longo.left(40); },
        [&](TVizeTitulo& t) { t.Sacado.Logradouro = longo.left(37); },
        [&](TVizeTitulo& t) {
            t.Sacado.Logradouro = longo.left(30);
            t.Sacado.Complemento = QStringLiteral("fundos");
        },
        [&](TVizeTitulo& t) { t.Sacado.Cidade = longo; },
        [&](TVizeTitulo& t) { t.Sacado.UF = QStringLiteral("SPX"); },
        [&](TVizeTitulo& t) { t.NumeroDocumento = longo; },
        [&](TVizeTitulo& t) { t.SeuNumero = longo; },
        [](TVizeTitulo& t) { t.Sacado.CNPJCPF = QStringLiteral("529.982.247-25"); },
        [](TVizeTitulo& t) { t.Sacado.CEP = QStringLiteral("01430-000"); },
        [](TVizeTitulo& t) { t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81"); },
        // amounts and dates
        [](TVizeTitulo& t) { t.SetValorDocumento(0); },
        [](TVizeTitulo& t) { t.SetValorDocumento(1e12); },
        [](TVizeTitulo& t) { t.SetValorDocumento(0.005); },
        [](TVizeTitulo& t) { t.ValorIOF = -1.5; },
        [](TVizeTitulo& t) { t.ValorAbatimento = 2.25; },
        [](TVizeTitulo& t) {
            t.ValorMoraJuros = 0.33;
            t.DataMoraJuros = QDate(2025, 4, 16);
        },
        [](TVizeTitulo& t) { t.ValorMoraJuros = -1; },
        [](TVizeTitulo& t) {
            t.ValorDesconto2 = 1;
            t.DataDesconto2 = QDate(2025, 4, 2);
            t.ValorDesconto3 = 0.5;
            t.DataDesconto3 = QDate(2025, 4, 3);
        },
        [](TVizeTitulo& t) {
            t.PercentualMulta = 2;
            t.DataMulta = QDate(2025, 4, 20);
        },
        [](TVizeTitulo& t) { t.DataDocumento = QDate(); },
        [](TVizeTitulo& t) { t.SetVencimento(QDate(12345, 1, 2)); },
        // nosso número: the long form, all zeros, more digits than the field keeps
        [](TVizeTitulo& t) { // the 17-digit form where the convênio has it
            if (t.VIZeBoleto()->Cedente().Convenio.size() == 7)
                t.SetNossoNumero(QStringLiteral("12345678901"));
        },
        [](TVizeTitulo& t) { t.SetNossoNumero(QStringLiteral("0")); },
    };
    for (const QString& convenio :
         {QStringLiteral("7654321"), QStringLiteral("123456"), QStringLiteral("4821")}) {
        SCOPED_TRACE(convenio.toStdString());
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, c240, convenio);
        int n = 0;
        auto titulo = [&](const TAjuste& ajustar) {
            TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QString::number(++n));
            t.SetVencimento(QDate(2025, 4, 15));
            t.SetValorDocumento(10 + n);
            t.NumeroDocumento = QStringLiteral("NF%1").arg(n);
            t.SeuNumero = QString::number(n);
            TVizeSacado& s = t.Sacado;
            s.NomeSacado = QStringLiteral("Jose da Silva");
            s.CNPJCPF = QStringLiteral("52998224725");
            s.Logradouro = QStringLiteral("Av. Brasil");
            s.Numero = QStringLiteral("1500");
            s.Cidade = QStringLiteral("Sao Paulo");
            s.UF = QStringLiteral("SP");
            s.CEP = QStringLiteral("01430000");
            if (ajustar) ajustar(t);
        };
        titulo({});
        for (const TAjuste& ajustar : ajustes) {
            titulo(ajustar);
            titulo({});
        }
        QByteArray esperado;
        for (const QString& linha : LinhasRemessa(boleto))
            esperado += linha.toLatin1() + "\r\n";
        const QByteArray bytes = GerarRemessaBytes(boleto, 1);
        ASSERT_EQ(bytes.size(), esperado.size());
        // Line by line, so that a difference names its record.
        const QList<QByteArray> linhas = bytes.split('\n'), esperadas = esperado.split('\n');
        for (qsizetype i = 0; i < linhas.size(); ++i)
            EXPECT_EQ(linhas[i], esperadas[i]) << "linha " << i + 1;
    }
}

// A memory buffer gets the file after what it holds, and a remittance that stops on a title
// leaves it as it was, whether the bytes go straight into its array (written at its end) or not.
TEST(BancoBrasilRemessa, MemoryBufferKeepsWhatItHeldAndGetsNothingOnFailure) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    PreencherTitulosBB(boleto);
    const QByteArray arquivo = GerarRemessaBytes(boleto, 1);
    for (const qint64 posicao : {3, 2}) {
        SCOPED_TRACE(posicao);
        TRelogioFixo relogio;
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        buffer.write("abc");
        buffer.seek(posicao);
        boleto.GerarRemessaStream(1, buffer);
        EXPECT_EQ(buffer.data(), QByteArray("abc").left(posicao) + arquivo);
        EXPECT_EQ(buffer.pos(), buffer.size());

        TVizeTitulo& ultimo = *boleto.ListadeBoletos()[boleto.ListadeBoletos().Count() - 1];
        ultimo.Instrucao1 = ultimo.Instrucao2 = QStringLiteral("07");
        const QByteArray antes = buffer.data();
        EXPECT_THROW(boleto.GerarRemessaStream(1, buffer), qelt::Exception);
        EXPECT_EQ(buffer.data(), antes);
        EXPECT_EQ(buffer.pos(), buffer.size());
        ultimo.Instrucao1.clear();
        ultimo.Instrucao2.clear();
    }
}

} // namespace
} // namespace qelt::test::boleto
