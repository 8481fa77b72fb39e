// A month of notes made through the note services (in and out of the state, an interstate
// consumer, a note with freight, insurance, other costs and discount, a customer return typed and
// one by the fill dialog, a complementary and an adjustment note; then purchases under ST, with
// IPI and from another state, a sale under ST as substitute and a cancelled note), signed, then EFD
// ICMS/IPI, EFD Contribuições and Sintegra read against each signed XML and entry field by field.
#include "ComprasDoMes.h"
#include "LinhasArquivo.h"
#include "MontagemFixture.h"
#include "NotaFornecedor.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "nfe/ImportaNFe.h"
#include "nfe/ServicoNFe.h"
#include "nfe/TransmissaoNFe.h"
#include "purchases/CompraXml.h"
#include "purchases/ImportacaoXml.h"
#include "purchases/ServicoFinalizaCompra.h"
#include "purchases/VinculoXml.h"
#include "reports/ServicoSped.h"
#include "reports/Sintegra.h"

#include <QFile>
#include <QMap>
#include <map>
#include <memory>

using namespace qelt;

namespace {

const QString kChaveMes = QStringLiteral("15260511222333000181550010000001231000001234");

double Sint(const QString& linha, int inicio, int tamanho) {
    return linha.mid(inicio - 1, tamanho).toLongLong() / 100.0;
}

QString Cst(const fn::TDetCollectionItem& d) {
    return fiscal::OrigToStr(d.Imposto.ICMS.orig) + fiscal::CSTICMSToStr(d.Imposto.ICMS.CST);
}

bool SemPagamento(const fn::TNFe& x) {
    for (int k = 0; k < x.pag.Count(); ++k)
        if (x.pag[k].tPag != fn::fpSemPagamento) return false;
    return true;
}

class MesNosArquivos : public MontaNFeFixture {
protected:
    void SetUp() override {
        MontaNFeFixture::SetUp();
        // contingency signs and stores without the authority
        Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1, VERSAONFE = 3 WHERE EMPRESA = 1");
        Exec("UPDATE CFOP SET MOV_ES = 'S', TIPO = CASE WHEN CODIGO < 5000 THEN 'E' ELSE 'S' END");
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV) VALUES (1, 'A', 'O')");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, FK_EMPRESA) VALUES (1, 'ANA CONTADORA', '529.982.247-25', '1PA123456', '66010000', "
             "'RUA A', '10', 'CENTRO', 1501402, '9133334444', 'ana@contab.com.br', 1)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('KG', 'QUILO')");
        Exec("UPDATE PRODUTO SET CFOP = '5102', CFOP_EXTERNO = 6102, CSTICMS = '000', ALIQ_ICM = 17, "
             "CSTS = '01', ALIQ_PIS = 0.65, ALIQ_COF = 3");
        Exec("UPDATE PRODUTO SET ORIGEM = 7 WHERE CODIGO = 2");
        // an interstate consumer in RJ (internal rate 20%, 12% from PA)
        Exec("UPDATE TABELA_ICMS SET RJ = 20 WHERE ORIGEM = 'RJ'");
        Exec("UPDATE TABELA_ICMS SET RJ = 12, PA = 17, SP = 12 WHERE ORIGEM = 'PA'");
        Exec(
            "INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO, CEP, CODMUN, "
            "MUNICIPIO, ISENTO) VALUES (11, 'MARIA DA SILVA', 'RJ', '529.982.247-25', 'S', '', 'RUA D', '4', "
            "'CENTRO', '20000-000', 3304557, 'RIO DE JANEIRO', '2')");
        Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, SITUACAO, FK_CLIENTE) VALUES (9, 'F', 9)");
        Exec("INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, FK_PRODUTO, QTD, PRECO) VALUES (1, 9, 1, "
             "1, 8)");
    }

    // Signs the stored note through the transmission service and marks it authorised.
    void Assina(int cod) {
        fn::TVizeNFe c;
        fiscal::teste::ConfigurarOpenSSL(c.SSL());
        fn::TConfiguracoesNFe& cf = c.Configuracoes();
        cf.Certificados().SetSenha(fiscal::teste::kSenha);
        cf.Certificados().SetDadosPFX(
            fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        cf.WebServices().SetUF(QStringLiteral("PA"));
        cf.WebServices().Ambiente = fiscal::taHomologacao;
        cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        nfe::TServicoTransmissaoNFe t(sessao, nfe::TFormaNFe::Principal);
        ASSERT_EQ(t.Transmite(c, cod, op).Situacao, "7") << cod;
        Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = :C", {{"C", cod}});
    }

    // The month's notes, each stored as its form or service leaves it, then signed.
    void FazOMes() {
        QList<int> notas;
        // in the state, to a consumer
        int cod = Nota({{"ID_CLIENTE", 9}, {"CONSUMIDOR_FINAL", "S"}});
        Item(cod, {{"QTD", 3}, {"ALIQ_ICMS", 17}, {"BASE_ICMS", 30}, {"VALOR_ICMS", 5.1}});
        Totais(cod);
        notas << cod;
        // to another state's contributor, with freight, insurance, other costs and discount typed on
        // the header and shared among the items when saved
        {
            nfe::TServicoNFe s(sessao);
            auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
            nota.Set("ID_CLIENTE", 10);
            s.AplicaDestinatario(nota);
            for (const auto& [produto, qtd] : {std::pair{1, 2.0}, std::pair{2, 3.0}}) {
                nfe::TLinhaNFe item;
                item.Set("ID_PRODUTO", produto);
                s.ProdutoDoItem(nota, item);
                item.Set("QTD", qtd);
                item.Set("TOTAL", nfe::TotalItem(qtd, item.N("PRECO")));
                s.InsereItem(nota, item);
            }
            cod = nota.I("CODIGO");
            Exec("UPDATE NFE_DETALHE SET DESCONTO = 0.20 WHERE FKNFE = :C AND ITEM = 2", {{"C", cod}});
            nota = s.AbreNota(cod);
            nota.Set("FRETE", 1.00);
            nota.Set("SEGURO", 0.40);
            nota.Set("OUTROS", 0.30);
            nota.Set("DESCONTO", 0.50);
            s.Salva(nota);
            Exec("UPDATE NFE_MASTER SET NUMERO = 591, DATA_EMISSAO = '2026-05-10' WHERE CODIGO = :C",
                 {{"C", cod}});
            notas << cod;
        }
        // an interstate consumer
        cod = Nota({{"ID_CLIENTE", 11}, {"CFOP", 6108}, {"CONSUMIDOR_FINAL", "S"}});
        Item(cod, {{"CFOP", "6108"}, {"ALIQ_ICMS", 12}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.2}});
        Totais(cod);
        notas << cod;
        // a customer return typed on the header, an entry whose ICMS is a credit
        cod = Nota({{"ID_CLIENTE", 9}, {"CFOP", 1202}, {"MOVIMENTO", "E"}, {"FINALIDADE", "3"}});
        Item(cod, {{"CFOP", "1202"}, {"ALIQ_ICMS", 17}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.7}});
        nfe::TServicoNFe(sessao).InsereReferencia(cod, kChaveMes);
        Totais(cod);
        notas << cod;
        // a customer return by the fill dialog
        {
            nfe::TServicoNFe s(sessao);
            auto nota = NotaComItem(s);
            nfe::TServicoImportaNFe(sessao, s).Importa(nota, nfe::TFonteNFe::DevolucaoVenda, 9);
            s.InsereReferencia(nota.I("CODIGO"), kChaveMes);
            s.Salva(nota);
            Exec("UPDATE NFE_MASTER SET NUMERO = 590, DATA_EMISSAO = '2026-05-10' WHERE CODIGO = :C",
                 {{"C", nota.I("CODIGO")}});
            notas << nota.I("CODIGO");
        }
        // a complementary and an adjustment note of the first sale
        for (const char* finalidade : {"1", "2"}) {
            cod = Nota({{"FINALIDADE", finalidade}});
            Item(cod, {{"ALIQ_ICMS", 17}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.7}});
            nfe::TServicoNFe(sessao).InsereReferencia(cod, kChaveMes);
            Totais(cod);
            notas << cod;
        }
        for (int n : notas) {
            Assina(n);
            auto lido = std::make_unique<fn::TVizeNFe>();
            lido->NotasFiscais().LoadFromString(
                Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = :C", {{"C", n}}).toString());
            ASSERT_EQ(lido->NotasFiscais().Count(), 1) << n;
            const int numero = lido->NotasFiscais().Items(0).NFe().Ide.nNF;
            lidos[QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))] = std::move(lido);
        }
    }
    reports::TPedidoSped Pedido() const {
        reports::TPedidoSped p;
        p.Inicio = QDate(2026, 5, 1);
        p.Fim = QDate(2026, 5, 31);
        p.Contador = 1;
        p.PastaPrograma = db.Folder();
        return p;
    }

    // the signed notes read back, by the files' NUM_DOC
    const fn::TNFe& Xml(const QString& numero) const {
        return lidos.at(numero)->NotasFiscais().Items(0).NFe();
    }
    bool Tem(const QString& numero) const { return lidos.count(numero) > 0; }
    QStringList Numeros() const {
        QStringList r;
        for (const auto& [n, v] : lidos)
            r << n;
        return r;
    }

    std::map<QString, std::unique_ptr<fn::TVizeNFe>> lidos;
};

} // namespace

TEST_F(MesNosArquivos, OsTresArquivosDizemOQueCadaNotaAssinadaDiz) {
    FazOMes();
    ASSERT_EQ(lidos.size(), 7u);
    // the returns stand under their entry CFOP in the signed XML itself
    int devolucoes = 0;
    for (const QString& n : Numeros())
        if (const fn::TNFe& x = Xml(n); x.Ide.finNFe == fn::fnDevolucao) {
            ++devolucoes;
            EXPECT_EQ(x.Ide.tpNF, fiscal::tnEntrada);
            EXPECT_EQ(x.Det[0].Prod.CFOP, "1202");
        }
    EXPECT_EQ(devolucoes, 2);

    // EFD ICMS/IPI: C100 against each note's totals, C190 against its items grouped by CST, CFOP
    // and rate, E110 against the exits' and entries' ICMS
    const auto r = reports::TServicoSped(sessao).Gera(Pedido(), [] { return true; });
    ASSERT_TRUE(r.Gerado);
    QMap<QString, double> oprXml, oprArq, bcXml, bcArq, icmsXml, icmsArq;
    double debitos = 0, creditos = 0;
    for (const QString& n : Numeros()) {
        const fn::TNFe& x = Xml(n);
        (x.Ide.tpNF == fiscal::tnSaida ? debitos : creditos) += x.Total.ICMSTot.vICMS;
        for (int k = 0; k < x.Det.Count(); ++k) {
            const fn::TDetCollectionItem& d = x.Det[k];
            const QString chave =
                n + u'/' + Cst(d) + u'/' + d.Prod.CFOP + u'/' + QString::number(d.Imposto.ICMS.pICMS, 'f', 2);
            oprXml[chave] += d.Prod.vProd + d.Prod.vFrete + d.Prod.vSeg + d.Prod.vOutro - d.Prod.vDesc +
                             d.Imposto.ICMS.vICMSST + d.Imposto.IPI.vIPI;
            bcXml[chave] += d.Imposto.ICMS.vBC;
            icmsXml[chave] += d.Imposto.ICMS.vICMS;
        }
    }
    QString doc;
    QStringList vistos;
    for (const QString& l : test::LinhasArquivo(r.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c[1] == u"C100") {
            doc = c[8];
            SCOPED_TRACE(doc.toStdString());
            ASSERT_TRUE(Tem(doc));
            vistos << doc;
            const fn::TNFe& x = Xml(doc);
            const fn::TICMSTot& t = x.Total.ICMSTot;
            EXPECT_EQ(c[2], x.Ide.tpNF == fiscal::tnSaida ? "1" : "0");
            EXPECT_EQ(c[6], x.Ide.finNFe == fn::fnComplementar ? "06" : "00");
            EXPECT_EQ(c[9], x.infNFe.ID.right(44));
            EXPECT_NEAR(test::DecimalDoCampo(c[12]), t.vNF, 0.005);
            EXPECT_EQ(c[13], SemPagamento(x) ? "2" : "0");
            EXPECT_NEAR(test::DecimalDoCampo(c[14]), t.vDesc, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[16]), t.vProd, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[18]), t.vFrete, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[19]), t.vSeg, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[20]), t.vOutro, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[21]), t.vBC, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[22]), t.vICMS, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[23]), t.vBCST, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[24]), t.vST, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[25]), t.vIPI, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[26]), t.vPIS, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[27]), t.vCOFINS, 0.005);
        } else if (c[1] == u"C190") {
            const QString chave =
                doc + u'/' + c[2] + u'/' + c[3] + u'/' + QString::number(test::DecimalDoCampo(c[4]), 'f', 2);
            oprArq[chave] += test::DecimalDoCampo(c[5]);
            bcArq[chave] += test::DecimalDoCampo(c[6]);
            icmsArq[chave] += test::DecimalDoCampo(c[7]);
        } else if (c[1] == u"E110") {
            EXPECT_NEAR(test::DecimalDoCampo(c[2]), debitos, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[6]), creditos, 0.005);
        }
    }
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, Numeros()); // every authorised note, once
    EXPECT_EQ(oprArq.keys(), oprXml.keys());
    for (const QString& k : oprXml.keys()) {
        EXPECT_NEAR(oprArq.value(k), oprXml.value(k), 0.005) << k.toStdString();
        EXPECT_NEAR(bcArq.value(k), bcXml.value(k), 0.005) << k.toStdString();
        EXPECT_NEAR(icmsArq.value(k), icmsXml.value(k), 0.005) << k.toStdString();
    }

    // EFD Contribuições: C100 and each C170 (field 3 COD_ITEM, 7 VL_ITEM, 8 VL_DESC, 10 CST_ICMS,
    // 11 CFOP, 30 VL_PIS, 36 VL_COFINS)
    reports::TPedidoSped pc = Pedido();
    pc.Tipo = reports::TTipoSped::Contribuicoes;
    const auto rc = reports::TServicoSped(sessao).Gera(pc, [] { return true; });
    ASSERT_TRUE(rc.Gerado);
    QMap<QString, int> c170;
    doc.clear();
    for (const QString& l : test::LinhasArquivo(rc.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c[1] == u"C100") {
            doc = c[8];
            ASSERT_TRUE(Tem(doc)) << doc.toStdString();
            const fn::TICMSTot& t = Xml(doc).Total.ICMSTot;
            EXPECT_NEAR(test::DecimalDoCampo(c[12]), t.vNF, 0.005) << doc.toStdString();
            EXPECT_NEAR(test::DecimalDoCampo(c[16]), t.vProd, 0.005) << doc.toStdString();
            EXPECT_NEAR(test::DecimalDoCampo(c[20]), t.vOutro, 0.005) << doc.toStdString();
        } else if (c[1] == u"C170") {
            SCOPED_TRACE(l.toStdString());
            const fn::TNFe& x = Xml(doc);
            const int item = c[2].toInt();
            ASSERT_TRUE(item >= 1 && item <= x.Det.Count());
            const fn::TDetCollectionItem& d = x.Det[item - 1];
            ++c170[doc];
            EXPECT_EQ(c[3], d.Prod.cProd);
            EXPECT_NEAR(test::DecimalDoCampo(c[7]), d.Prod.vProd, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[8]), d.Prod.vDesc, 0.005);
            EXPECT_EQ(c[10], Cst(d));
            EXPECT_EQ(c[11], d.Prod.CFOP);
            EXPECT_NEAR(test::DecimalDoCampo(c[30]), d.Imposto.PIS.vPIS, 0.005);
            EXPECT_NEAR(test::DecimalDoCampo(c[36]), d.Imposto.COFINS.vCOFINS, 0.005);
        }
    }
    for (const QString& n : Numeros())
        EXPECT_EQ(c170.value(n), Xml(n).Det.Count()) << n.toStdString();

    // Sintegra 50 (per note: CFOP at 52, total at 57, base at 70, ICMS at 83) and 54 (CFOP at 28,
    // CST at 32, item at 35, value at 63, discount or cost at 75)
    reports::TPedidoSintegra ps;
    ps.Inicio = QDate(2026, 5, 1);
    ps.Fim = QDate(2026, 5, 31);
    ps.IE = QStringLiteral("151234567");
    ps.Arquivo = reports::ArquivoSintegra(db.Folder(), ps.Inicio);
    const auto s = reports::TGeradorSintegra(sessao).Gera(ps);
    QMap<QString, double> total50, icms50;
    QMap<QString, QMap<int, QString>> r54;
    for (const QString& l : s.Linhas) {
        const QString numero = QStringLiteral("00") + l.mid(45, 6);
        if (l.startsWith(u"50")) {
            ASSERT_TRUE(Tem(numero)) << l.toStdString();
            total50[numero] += Sint(l, 57, 13);
            icms50[numero] += Sint(l, 83, 13);
        } else if (l.startsWith(u"54")) {
            r54[QStringLiteral("00") + l.mid(21, 6)][l.mid(34, 3).toInt()] = l;
        }
    }
    for (const QString& n : Numeros()) {
        SCOPED_TRACE(n.toStdString());
        const fn::TNFe& x = Xml(n);
        EXPECT_NEAR(total50.value(n), x.Total.ICMSTot.vNF, 0.005);
        EXPECT_NEAR(icms50.value(n), x.Total.ICMSTot.vICMS, 0.005);
        const QMap<int, QString> itens = r54.value(n);
        for (int k = 0; k < x.Det.Count(); ++k) {
            const fn::TDetCollectionItem& d = x.Det[k];
            const QString l = itens.value(d.Prod.nItem);
            ASSERT_FALSE(l.isEmpty()) << k;
            EXPECT_EQ(l.mid(27, 4), d.Prod.CFOP);
            EXPECT_EQ(l.mid(31, 3), Cst(d));
            EXPECT_NEAR(Sint(l, 63, 12), d.Prod.vProd, 0.005);
            EXPECT_NEAR(Sint(l, 75, 12), d.Prod.vDesc, 0.005);
        }
        EXPECT_NEAR(Sint(itens.value(991), 75, 12), x.Total.ICMSTot.vFrete, 0.005);
        EXPECT_NEAR(Sint(itens.value(992), 75, 12), x.Total.ICMSTot.vSeg, 0.005);
        EXPECT_NEAR(Sint(itens.value(999), 75, 12), x.Total.ICMSTot.vOutro, 0.005);
    }
}

// A purchase with freight read from its supplier's XML and finished through the purchase
// services: its C100 and Sintegra 50 say what the supplier's note says.
TEST_F(MesNosArquivos, ACompraComFreteDizOQueANotaDoFornecedorDiz) {
    Exec("UPDATE PESSOA SET FORN = 'S' WHERE CODIGO = 10");
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 17, ALIQ_ICMS_EXTERNO = 12");
    test::TNotaTeste nota;
    nota.cnpj = "12345678000195";
    nota.xNome = "ATACADO PAULISTA";
    nota.uf = "SP";
    nota.vFrete = 3.50;
    test::TItemNotaTeste item;
    item.CFOP = "6102";
    item.qCom = 24;
    item.vUnCom = 7.155;
    nota.itens = {item};
    // the freight on the item too, as a supplier's note carries it (its total is the items' sum)
    const QString xml = nota.Xml().replace("<indTot>1</indTot>", "<vFrete>3.50</vFrete><indTot>1</indTot>");
    purchases::TServicoXml staging(sessao);
    staging.ImportaTexto(xml);
    auto itens = staging.Itens();
    ASSERT_EQ(itens.size(), 1u);
    purchases::TServicoVinculoXml(staging).Vincula(itens[0], 1, 1, 10.00);
    const int id = purchases::TServicoCompraXml(staging).Finaliza();
    purchases::TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
    const QDate entrada = Sql("SELECT DTENTRADA FROM COMPRA WHERE ID = :I", {{"I", id}}).toDate();
    ASSERT_TRUE(entrada.isValid());

    fn::TVizeNFe lido;
    lido.NotasFiscais().LoadFromString(xml);
    ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    const fn::TICMSTot& t = lido.NotasFiscais().Items(0).NFe().Total.ICMSTot;
    reports::TPedidoSped p = Pedido();
    p.Inicio = QDate(entrada.year(), entrada.month(), 1);
    p.Fim = entrada; // the month so far: a period may not end after today
    const auto r = reports::TServicoSped(sessao).Gera(p, [] { return true; });
    ASSERT_TRUE(r.Gerado);
    int achou = 0;
    for (const QString& l : test::LinhasArquivo(r.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 28 || c[1] != u"C100" || c[3] != u"1") continue;
        ++achou;
        EXPECT_EQ(c[2], "0");
        EXPECT_EQ(c[9], nota.chave);
        EXPECT_NEAR(test::DecimalDoCampo(c[12]), t.vNF, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[14]), t.vDesc, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[16]), t.vProd, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[18]), t.vFrete, 0.005);
        EXPECT_NEAR(test::DecimalDoCampo(c[20]), t.vOutro, 0.005);
    }
    EXPECT_EQ(achou, 1);

    reports::TPedidoSintegra ps;
    ps.Inicio = p.Inicio;
    ps.Fim = p.Fim;
    ps.IE = QStringLiteral("151234567");
    ps.Arquivo = reports::ArquivoSintegra(db.Folder(), ps.Inicio);
    double total50 = 0;
    for (const QString& l : reports::TGeradorSintegra(sessao).Gera(ps).Linhas)
        if (l.startsWith(u"50") && l.mid(45, 6).toInt() == nota.nNF.toInt()) total50 += Sint(l, 57, 13);
    EXPECT_NEAR(total50, t.vNF, 0.005);
}

namespace {

class MesComComprasESubstituicao : public MesNosArquivos {
protected:
    void Compra(const QString& xml) { ASSERT_NO_FATAL_FAILURE(test::CompraDoMes(sessao, xml, 1)); }
    static test::TNotaTeste Fornecedor(const char* cnpj, const char* nome, const char* uf, const char* nNF,
                                       const char* cfop, double qCom, double vUnCom) {
        return test::FornecedorDoMes(cnpj, nome, uf, nNF, cfop, qCom, vUnCom);
    }
};

} // namespace

// Three purchases (goods under ST from SP, a PA one with IPI, one from RJ), a sale under ST as
// substitute to an SP contributor and a cancelled note, through the services, then both EFD files
// and Sintegra read against the entries and the signed XML. Values by hand:
// - the ST purchase (SP, CST 10, 12 × 10,00, vICMS 14,40, vBCST 168,00, vICMSST 14,16) is resale
//   under ST from another state: CFOP 2403, CST 060, no own ICMS (RICMS/PA and every state's
//   substituted taxpayer: no credit), its ST kept; C190 060/2403 VL_OPR 134,16;
// - the IPI purchase (PA, 5102, 10 × 5,00, ICMS 17% 8,50, IPI 10% 5,00): 1102, credit 8,50;
// - the RJ purchase (6102, 4 × 25,00, ICMS 12% 12,00): 2102, credit 12,00;
// - E110: debits 2,40 (the ST sale's own 12% of 20,00; the cancelled note none), credits 8,50 +
//   12,00 = 20,50, not a cent of the 14,40 bought under ST;
// - E200 SP / E210 VL_RETENCAO_ST 28,00 × 18% − 2,40 = 2,64 (Guia Prático, block E), E250 999;
// - Sintegra (Convênio ICMS 57/95): the cancelled note in 50 with situação S and no values.
TEST_F(MesComComprasESubstituicao, ComprasSobSTVendaSubstitutaECanceladaNosArquivos) {
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 17, ALIQ_ICMS_EXTERNO = 12");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, MOV_ES) VALUES (6403, 'VENDA ST', 'S', 'S')");
    Compra(test::NotaDeCompra(
        Fornecedor("12345678000195", "ATACADO PAULISTA", "SP", "601", "6403", 12, 10),
        "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>120.00</vBC><pICMS>12.00</"
        "pICMS><vICMS>14.40</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>168.00</"
        "vBCST><pICMSST>17.00</pICMSST><vICMSST>14.16</vICMSST></ICMS10>",
        120, 14.40, 168, 14.16));
    Compra(test::NotaDeCompra(
        Fornecedor("11444777000161", "DISTRIBUIDORA BELEM", "PA", "602", "5102", 10, 5),
        "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>50.00</vBC><pICMS>17.00</"
        "pICMS><vICMS>8.50</vICMS></ICMS00>",
        50, 8.50, 0, 0, 5,
        "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>50.00</vBC><pIPI>10.00</pIPI><vIPI>"
        "5.00</vIPI></IPITrib></IPI>"));
    Compra(test::NotaDeCompra(
        Fornecedor("22333444000181", "ATACADO CARIOCA", "RJ", "603", "6102", 4, 25),
        "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</"
        "pICMS><vICMS>12.00</vICMS></ICMS00>",
        100, 12, 0, 0));
    // the sale under ST as substitute: 6403 to the SP contributor
    const int st = Nota({{"CFOP", 6403}});
    Item(st, {{"CFOP", "6403"},
              {"CST", "010"},
              {"QTD", 2},
              {"ALIQ_ICMS", 12},
              {"BASE_ICMS", 20},
              {"VALOR_ICMS", 2.40},
              {"BASE_ICMS_ST", 28},
              {"ALIQ_ICMS_ST", 18},
              {"PMVAST", 40},
              {"VALOR_ICMS_ST", 2.64}});
    Totais(st);
    Assina(st);
    // a note signed and then cancelled
    const int cancelada = Nota({{"ID_CLIENTE", 9}, {"CONSUMIDOR_FINAL", "S"}});
    Item(cancelada, {{"ALIQ_ICMS", 17}, {"BASE_ICMS", 10}, {"VALOR_ICMS", 1.7}});
    Totais(cancelada);
    Assina(cancelada);
    Exec("UPDATE NFE_MASTER SET SITUACAO = '3' WHERE CODIGO = :C", {{"C", cancelada}});
    fn::TVizeNFe lido;
    lido.NotasFiscais().LoadFromString(
        Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = :C", {{"C", st}}).toString());
    ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
    ASSERT_EQ(x.Det.Count(), 1);
    EXPECT_NEAR(x.Det[0].Imposto.ICMS.vICMSST, 2.64, 0.005);
    const QString numSt = QStringLiteral("%1").arg(x.Ide.nNF, 8, 10, QLatin1Char('0'));
    const QString numCancelada = QStringLiteral("%1").arg(
        Sql("SELECT NUMERO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cancelada}}).toInt(), 8, 10,
        QLatin1Char('0'));

    // EFD ICMS/IPI
    const auto r = reports::TServicoSped(sessao).Gera(Pedido(), [] { return true; });
    ASSERT_TRUE(r.Gerado) << r.Erros.join('\n').toStdString();
    QMap<QString, QString> c170, c190; // purchase number: the item's CST|CFOP|BC|ICMS|BC ST|ST
    QStringList e2;
    QString doc;
    for (const QString& l : test::LinhasArquivo(r.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c[1] == u"C100") {
            doc = QString::number(c[8].toInt());
            if (c[2] == u"0" && c[3] == u"1") {
                SCOPED_TRACE(l.toStdString());
                const int n = c[8].toInt();
                // VL_DOC, VL_BC_ICMS, VL_ICMS, VL_ICMS_ST and VL_IPI of each purchase as entered
                const std::map<int, std::vector<double>> esperado{{601, {134.16, 0, 0, 14.16, 0}},
                                                                  {602, {55.00, 50, 8.50, 0, 5.00}},
                                                                  {603, {100.00, 100, 12.00, 0, 0}}};
                ASSERT_TRUE(esperado.count(n));
                const auto& e = esperado.at(n);
                EXPECT_NEAR(test::DecimalDoCampo(c[12]), e[0], 0.005);
                EXPECT_NEAR(test::DecimalDoCampo(c[21]), e[1], 0.005);
                EXPECT_NEAR(test::DecimalDoCampo(c[22]), e[2], 0.005);
                EXPECT_NEAR(test::DecimalDoCampo(c[24]), e[3], 0.005);
                EXPECT_NEAR(test::DecimalDoCampo(c[25]), e[4], 0.005);
            }
            if (c[8].toInt() == numCancelada.toInt()) EXPECT_EQ(c[6], "02");
        } else if (c[1] == u"C170") {
            c170[doc] = QStringList{c[10], c[11], c[13], c[15], c[16], c[18]}.join(u'|');
        } else if (c[1] == u"C190") {
            c190[doc] = QStringList{c[2], c[3], c[5], c[6], c[7], c[9], c[11]}.join(u'|');
        } else if (c[1] == u"E110") {
            EXPECT_EQ(c[2], "2,40");
            EXPECT_EQ(c[6], "20,50");
        } else if (c[1].startsWith(u"E2")) {
            e2 << l;
        }
    }
    EXPECT_EQ(c170.value("601"), "060|2403|0,00|0,00|168,00|14,16");
    EXPECT_EQ(c170.value("602"), "000|1102|50,00|8,50|0,00|0,00");
    EXPECT_EQ(c170.value("603"), "000|2102|100,00|12,00|0,00|0,00");
    EXPECT_EQ(c190.value("601"), "060|2403|134,16|0,00|0,00|14,16|0,00");
    EXPECT_EQ(c190.value("602"), "000|1102|55,00|50,00|8,50|0,00|5,00");
    EXPECT_EQ(c190.value("603"), "000|2102|100,00|100,00|12,00|0,00|0,00");
    EXPECT_EQ(e2, QStringList({"|E200|SP|01052026|31052026|",
                               "|E210|1|0,00|0,00|0,00|0,00|0,00|2,64|0,00|0,00|2,64|0,00|2,64|0,00|0,00|",
                               "|E250|999|2,64|||||||052026|"}));

    // EFD Contribuições: each purchase item under its entry CFOP and CST
    reports::TPedidoSped pc = Pedido();
    pc.Tipo = reports::TTipoSped::Contribuicoes;
    const auto rc = reports::TServicoSped(sessao).Gera(pc, [] { return true; });
    ASSERT_TRUE(rc.Gerado);
    QMap<QString, QString> c170c;
    for (const QString& l : test::LinhasArquivo(rc.Arquivo)) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c[1] == u"C100") doc = QString::number(c[8].toInt());
        if (c[1] == u"C170") c170c[doc] = c[10] + u'|' + c[11];
    }
    EXPECT_EQ(c170c.value("601"), "060|2403");
    EXPECT_EQ(c170c.value("602"), "000|1102");
    EXPECT_EQ(c170c.value("603"), "000|2102");
    EXPECT_EQ(c170c.value(QString::number(x.Ide.nNF)), "010|6403");

    // Sintegra 50 (CFOP at 52, total at 57, ICMS at 83, situação at 126) and 54 (CFOP at 28, CST
    // at 32)
    reports::TPedidoSintegra ps;
    ps.Inicio = QDate(2026, 5, 1);
    ps.Fim = QDate(2026, 5, 31);
    ps.IE = QStringLiteral("151234567");
    ps.Arquivo = reports::ArquivoSintegra(db.Folder(), ps.Inicio);
    const auto s = reports::TGeradorSintegra(sessao).Gera(ps);
    EXPECT_EQ(s.Mensagens, QStringList());
    QMap<QString, QString> r50, r54;
    for (const QString& l : s.Linhas) {
        const QString numero = l.startsWith(u"50") ? l.mid(45, 6) : l.mid(21, 6);
        if (l.startsWith(u"50"))
            r50[numero] = l.mid(51, 4) + u'|' + QString::number(Sint(l, 57, 13), 'f', 2) + u'|' +
                          QString::number(Sint(l, 83, 13), 'f', 2) + u'|' + l.mid(125, 1);
        else if (l.startsWith(u"54") && l.mid(34, 3).toInt() < 990)
            r54[numero] = l.mid(27, 4) + u'|' + l.mid(31, 3);
    }
    EXPECT_EQ(r50.value("000601"), "2403|134.16|0.00|N");
    EXPECT_EQ(r50.value("000602"), "1102|55.00|8.50|N");
    EXPECT_EQ(r50.value("000603"), "2102|100.00|12.00|N");
    EXPECT_EQ(r50.value(numSt.right(6)), "6403|22.64|2.40|N");
    EXPECT_EQ(r50.value(numCancelada.right(6)), "5102|0.00|0.00|S");
    EXPECT_EQ(r54.value("000601"), "2403|060");
    EXPECT_EQ(r54.value(numSt.right(6)), "6403|010");
    EXPECT_FALSE(r54.contains(numCancelada.right(6))); // a cancelled note has no items to list
}
