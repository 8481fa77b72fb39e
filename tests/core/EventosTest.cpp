/*
 * Checks the rules that run by themselves when the shared datasets of dados are opened, appended
 * to, edited or posted. A test seeds rows with plain SQL, opens a dataset, changes it as a screen
 * would, then compares its fields or reads the table again with Sql to see what was stored. Some
 * defaults come from another dataset's current row or from values held in dados, so those must be
 * in place before the Append or Edit that uses them. Changing a field can also recalculate others
 * at once, before the Post.
 */
#include "RegrasFixture.h"
#include "core/ServicoModelosEtiqueta.h"
#include "dados/SessaoDados.h"
#include "fiscal/core/certificados/DFeSSL.h"

using namespace qelt;

namespace {
// Closes first so that the new parameter values take part in the next Open. Calling it on an open
// dataset is therefore a way to run the query again.
void Abre(data::TQuery& q, const QVariantMap& params = {}) {
    q.Close();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
}
} // namespace

TEST_F(RegrasFixture, PeopleDefaultsKeyAndReferenceCommittedAtOnce) {
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    // With 4 as the highest code, the new person is offered 5 on Append.
    Exec("INSERT INTO PESSOA (CODIGO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, '', 'R', '1', 'B')");
    Abre(dados->qryPessoas, {{"EMPRESA", 1}});
    data::TQuery& p = dados->qryPessoas;
    p.Append();
    const std::pair<const char*, QVariant> padroes[] = {
        {"CODIGO", 5},
        {"EMPRESA", 1},
        {"ATIVO", "S"},
        {"CLI", "S"},
        {"FORN", "N"},
        {"CHEQUE", "N"},
        {"IE", ""},
        {"ISENTO", "2"},
        {"UF", "PA"},
        {"CODMUN", 1505502},
        {"MUNICIPIO", "PARAGOMINAS"},
    };
    // Both sides are compared as text, so numbers and strings fit in one table, and the column
    // name is printed when one differs.
    for (const auto& [c, v] : padroes)
        EXPECT_EQ(p.FieldByName(c).AsString(), v.toString()) << c;
    EXPECT_EQ(p.FieldByName("DT_CADASTRO").AsDate(), QDate::currentDate());
    p.FieldByName("ENDERECO").SetAsString("RUA");
    p.FieldByName("NUMERO").SetAsString("1");
    p.FieldByName("BAIRRO").SetAsString("CENTRO");
    // another terminal takes code 5 meanwhile: the key drawn at post is 6
    Exec("INSERT INTO PESSOA (CODIGO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (5, '', 'R', '1', 'B')");
    p.Post();
    EXPECT_EQ(p.FieldByName("CODIGO").AsInteger(), 6);
    // The reference was left empty, so it takes the final key 6 and not the 5 first offered.
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM PESSOA WHERE CODIGO = 6").toString(), "6");
    p.Edit();
    p.FieldByName("REFERENCIA").SetAsString("X9");
    p.Post();
    // A reference typed in a later edit is kept; the key does not overwrite it.
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM PESSOA WHERE CODIGO = 6").toString(), "X9");
}

TEST_F(RegrasFixture, CompanyAndSettingsRowDefaults) {
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    data::TQuery& e = dados->qryEmpresa;
    e.Append();
    EXPECT_EQ(e.FieldByName("ID_CIDADE").AsInteger(), 1505502);
    EXPECT_EQ(e.FieldByName("CST_ICMS").AsString(), "041");
    EXPECT_EQ(e.FieldByName("ID_PLANO_CONTA_RETIRADA").AsInteger(), 11);
    EXPECT_EQ(e.FieldByName("OBSFISCO").AsString(),
              QString::fromUtf8("I - \"DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL\"; e II "
                                "- \"NÃO GERA DIREITO A "
                                "CRÉDITO FISCAL DE ISS E DE IPI\"."));
    EXPECT_EQ(e.FieldByName("CAIXA_RAPIDO").AsString(), "S");
    EXPECT_EQ(e.FieldByName("INFORMAR_GTIN").AsString(), "N");
    e.FieldByName("CODIGO").SetAsInteger(2);
    e.Post();
    // The state code was not assigned here; it was filled in by the time the row was stored.
    EXPECT_EQ(Sql("SELECT ID_UF FROM EMPRESA WHERE CODIGO = 2").toInt(), 15);
    // an edit takes the state code of the city as read
    Exec("UPDATE CIDADE SET CODUF = 16");
    e.Close();
    e.Open();
    e.Locate("CODIGO", 1);
    // No field is assigned between Edit and Post, yet the new state code 16 reaches the table.
    e.Edit();
    e.Post();
    EXPECT_EQ(Sql("SELECT ID_UF FROM EMPRESA WHERE CODIGO = 1").toInt(), 16);

    // Two companies exist by now, so the cursor is put back on company 1 before its settings row
    // is created.
    e.Locate("CODIGO", 1);
    Abre(dados->qryConfig, {{"EMPRESA", 1}});
    data::TQuery& c = dados->qryConfig;
    c.Append();
    EXPECT_EQ(c.FieldByName("EMPRESA").AsInteger(), 1);
    // a new row's back-ends are ones the component can configure here
    EXPECT_EQ(c.FieldByName("TIPO_EMISSAO").AsInteger(), 1);
    {
        fiscal::TDFeSSL ssl;
        // The settings hold the library codes as text. They are converted to the enum values,
        // handed to the component, and read back from it to see that it kept them.
        ssl.SetSSLCryptLib(static_cast<fiscal::TSSLCryptLib>(c.FieldByName("CRYPTLIB").AsString().toInt()));
        ssl.SetSSLHttpLib(static_cast<fiscal::TSSLHttpLib>(c.FieldByName("HTTPLIB").AsString().toInt()));
        ssl.SetSSLXmlSignLib(
            static_cast<fiscal::TSSLXmlSignLib>(c.FieldByName("XMLSIGN").AsString().toInt()));
        EXPECT_EQ(ssl.SSLCryptLib(), fiscal::cryOpenSSL);
        EXPECT_EQ(ssl.SSLHttpLib(), fiscal::httpOpenSSL);
    }
    EXPECT_EQ(c.FieldByName("PESQUISA").AsString(), "DESCRIÇÃO");
    EXPECT_EQ(c.FieldByName("FORMATOALERTA").AsString(),
              "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    EXPECT_EQ(c.FieldByName("PASTAMENSAL").AsString(), "S");
    EXPECT_EQ(c.FieldByName("EMAILSSL").AsString(), "N");
    EXPECT_EQ(c.FieldByName("PATHPDF_NFE").AsString(), "NFE/PDF") << "relative: beside each program";
    c.Post();
    // The series was not assigned by the test, so the 1 found in the table is a default that
    // survived the Post.
    EXPECT_EQ(Sql("SELECT SERIE_NFE FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toInt(), 1);
}

TEST_F(RegrasFixture, KeysDrawnAtPostOnlyForInsertsAndCommits) {
    Exec("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (3, 'A')");
    Abre(dados->qryGrupo);
    dados->qryGrupo.Append();
    dados->qryGrupo.FieldByName("DESCRICAO").SetAsString("B");
    dados->qryGrupo.Post();
    // The highest code was 3 and the test assigns none, so the insert gets 4.
    EXPECT_EQ(Sql("SELECT CODIGO FROM GRUPO WHERE DESCRICAO = 'B'").toInt(), 4);
    dados->qryGrupo.Locate("CODIGO", 3);
    dados->qryGrupo.Edit();
    dados->qryGrupo.FieldByName("DESCRICAO").SetAsString("AA");
    dados->qryGrupo.Post();
    // Posting an edit must not draw a new key: the renamed group still has code 3.
    EXPECT_EQ(Sql("SELECT CODIGO FROM GRUPO WHERE DESCRICAO = 'AA'").toInt(), 3);

    // a carrier edit is posted before a driver is added; the driver belongs to it
    dados->qryEmpresa.Open();
    Abre(dados->qryTransp, {{"EMPRESA", 1}});
    dados->qryTransp.Append();
    dados->qryTransp.FieldByName("EMPRESA").SetAsInteger(1);
    dados->qryTransp.FieldByName("NOME").SetAsString("TRANSP");
    dados->qryTransp.Post();
    // This edit is left pending, with no Post after it. The rename can be found in the table below
    // only if working on the drivers stores it.
    dados->qryTransp.Edit();
    dados->qryTransp.FieldByName("NOME").SetAsString("TRANSP 2");
    Abre(dados->qryMotorista, {{"FK_TRANSPORTADORA", 1}});
    dados->qryMotorista.Append();
    EXPECT_EQ(Sql("SELECT NOME FROM TRANSPORTADORA WHERE CODIGO = 1").toString(), "TRANSP 2");
    EXPECT_EQ(dados->qryMotorista.FieldByName("FK_TRANSPORTADORA").AsInteger(), 1);
    dados->qryMotorista.FieldByName("NOME").SetAsString("JOSE");
    dados->qryMotorista.Post();
    // The table was empty, so the first driver gets key 1.
    EXPECT_EQ(Sql("SELECT CODIGO FROM TRANSPORTADORA_MOTORISTA WHERE NOME = 'JOSE'").toInt(), 1);

    Abre(dados->qryIdiomas);
    dados->qryIdiomas.Append();
    // Here the key is already present after Append, before any Post. The row is then cancelled, so
    // nothing is stored.
    EXPECT_EQ(dados->qryIdiomas.FieldByName("CODIGO").AsInteger(), 1);
    dados->qryIdiomas.Cancel();

    // The user must be set before the Append, which copies it into FK_USUARIO.
    dados->idUsuario = 7;
    Abre(dados->qrySped_Config, {{"EMPRESA", 1}});
    dados->qrySped_Config.Append();
    EXPECT_EQ(dados->qrySped_Config.FieldByName("FK_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(dados->qrySped_Config.FieldByName("FK_USUARIO").AsInteger(), 7);
    dados->qrySped_Config.Cancel();

    Exec("INSERT INTO VEICULOS_CAVALO (CODIGO, PLACA) VALUES (1, 'ABC1D23')");
    // Opened before the trailers because a new trailer takes its PLACA_CAVALO from this dataset's
    // current row.
    Abre(dados->qryVeiculos_cavalo);
    Abre(dados->qryVeiculos_Reboque, {{"PLACA", "%"}});
    dados->qryVeiculos_Reboque.Append();
    EXPECT_EQ(dados->qryVeiculos_Reboque.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(dados->qryVeiculos_Reboque.FieldByName("PLACA_CAVALO").AsString(), "ABC1D23");
    dados->qryVeiculos_Reboque.Cancel();

    // payment forms: empty interval and instalments get their defaults, days follow the interval
    Abre(dados->qryFPG);
    dados->qryFPG.Append();
    dados->qryFPG.FieldByName("CODIGO").SetAsInteger(1);
    dados->qryFPG.Post();
    // In SQL a null operand makes the whole concatenation null, so this one text also shows that
    // none of the three columns stayed empty.
    EXPECT_EQ(Sql("SELECT INTERVALO || '/' || PARCELAS || '/' || DIAS FROM FORMA_PAGAMENTO").toString(),
              "0/1/0");
    dados->qryFPG.Edit();
    dados->qryFPG.FieldByName("INTERVALO").SetAsInteger(30);
    dados->qryFPG.Post();
    // Just INTERVALO was changed; DIAS went from 0 to 30 with it.
    EXPECT_EQ(Sql("SELECT DIAS FROM FORMA_PAGAMENTO").toInt(), 30);
}

TEST_F(RegrasFixture, LabelLayoutHoldsAtMostFiveFieldsMappedToProductColumns) {
    core::TServicoModelosEtiqueta modelos(core::SessaoAtual());
    modelos.AbreModelos(dados->qryEtiqueta);
    dados->qryEtiqueta.Append();
    dados->qryEtiqueta.FieldByName("DESCRICAO").SetAsString("GONDOLA");
    // The label is still unsaved at this point. Its fields are opened for key 1, the key it will
    // get as the first row of the table.
    modelos.AbreCampos(dados->qryEtq_Campos, 1);
    // Four of these have a matching product column. OUTRA has none and is stored with an empty
    // CAMPO.
    const char* const descricoes[] = {"CÓDIGO", "PREÇO ATACADO", "LOCALIZAÇÃO", "OUTRA", "GRUPO"};
    for (const char* d : descricoes) {
        dados->qryEtq_Campos.Append(); // the first one saves the pending label
        dados->qryEtq_Campos.FieldByName("DESCRICAO").SetAsString(QString::fromUtf8(d));
        modelos.GravaCampo(dados->qryEtq_Campos);
    }
    // Five fields were appended but the label was saved once.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ETIQUETAS").toInt(), 1);
    // The sixth Append is refused with EAbort. The dataset must return to browsing, so that no
    // half-made row is left to be posted later, and the five stored fields remain.
    EXPECT_THROW(dados->qryEtq_Campos.Append(), EAbort);
    EXPECT_EQ(dados->qryEtq_Campos.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ETIQUETA_CAMPOS WHERE FK_ETIQUETAS = 1").toInt(), 5);
    // LIST skips nulls, so COALESCE puts a dash where OUTRA has no column; otherwise that field
    // would vanish from the text. The inner query fixes the order by key.
    EXPECT_EQ(
        Sql("SELECT LIST(COALESCE(CAMPO, '-'), ',') FROM (SELECT CAMPO FROM ETIQUETA_CAMPOS ORDER BY CODIGO)")
            .toString(),
        "FK_PRODUTO,PRECO_ATACADO,LOCALIZACAO,-,GRUPO");
}

TEST_F(RegrasFixture, ImportedItemStaging) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA) VALUES (1, 'CAFE 500G', '7891000315507')");
    Exec("INSERT INTO XML_DETAIL (CODIGO, FK_XML, ITEM, FK_PRODUTO, DESCRICAO_LOCAL, CODBARRA, VL_ITEM) "
         "VALUES (1, 1, 1, 1, 'CAFE PO', '7891000315507', 120)");
    Exec("INSERT INTO XML_DETAIL (CODIGO, FK_XML, ITEM, FK_PRODUTO, DESCRICAO_LOCAL, CODBARRA, VL_ITEM) "
         "VALUES (2, 1, 2, 1, 'OUTRO', '123', 50)");
    // The group last used is kept in dados. Edit offers it to the item, and Post stores the item's
    // group back for the next one.
    dados->vCodGrupo = 8;
    // Both items are read for CODIGO 1, so the parameter selects the document in FK_XML and not
    // the item's own code.
    Abre(dados->QryXmlDetail, {{"CODIGO", 1}});
    EXPECT_TRUE(dados->qryPesqProd.Active());
    data::TQuery& d = dados->QryXmlDetail;
    d.Edit();
    EXPECT_EQ(d.FieldByName("FK_GRUPO").AsInteger(), 8);
    d.FieldByName("FK_GRUPO").SetAsInteger(9);
    d.FieldByName("EMBALAGEM").SetAsFloat(12);
    d.FieldByName("QUANT_S").SetAsFloat(2.5);
    // 12 per package times 2.5 packages gives 30 units, and the item value 120 divided by 30 gives
    // a price of 4.
    EXPECT_DOUBLE_EQ(d.FieldByName("QTD_TOTAL").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(d.FieldByName("PRECO_S").AsFloat(), 4);
    d.Post();
    EXPECT_EQ(dados->vCodGrupo, 9);
    EXPECT_EQ(Sql("SELECT CHECAR FROM XML_DETAIL WHERE CODIGO = 1").toString(), "N"); // bar code matches
    d.Next();
    d.Edit();
    // Item 2 is offered 9, the group chosen for item 1, instead of the initial 8.
    EXPECT_EQ(d.FieldByName("FK_GRUPO").AsInteger(), 9);
    d.FieldByName("QTD_TOTAL").SetAsFloat(0);
    EXPECT_TRUE(d.FieldByName("PRECO_S").IsNull()); // a total of 0 leaves the price
    d.Post();
    // The item's bar code 123 differs from the product's, so it is marked for checking.
    EXPECT_EQ(Sql("SELECT CHECAR FROM XML_DETAIL WHERE CODIGO = 2").toString(), "S");
}

TEST_F(RegrasFixture, DisplayFieldsOfAccountsQuotesTablesAndRooms) {
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, SITUACAO) VALUES (1, 1, 'A', 'A')");
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, SITUACAO) VALUES (2, 1, 'B', 'F')");
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, SITUACAO) VALUES (3, 1, 'C', 'X')");
    Abre(dados->qryContas, {{"DESCRI", "%"}});
    QStringList contas;
    for (dados->qryContas.First(); !dados->qryContas.Eof(); dados->qryContas.Next())
        contas << dados->qryContas.FieldByName("VIRTUAL_SITUACAO").AsString();
    // The unknown code X gives an empty text rather than an error.
    EXPECT_EQ(contas, QStringList({"ABERTO", "FECHADO", ""}));

    Exec("INSERT INTO ORCAMENTO (CODIGO, EMPRESA, SITUACAO) VALUES (1, 1, 'C')");
    Abre(dados->qryOrcamento, {{"EMPRESA", 1}});
    EXPECT_EQ(dados->qryOrcamento.FieldByName("VIRTUAL_SITUACAO").AsString(), "CANCELADO");

    Exec("INSERT INTO MESAS (CODIGO, SITUACAO, EH_QUARTO) VALUES (7, 'O', 'N')");
    Exec("INSERT INTO MESAS (CODIGO, SITUACAO, EH_QUARTO) VALUES (1234, 'L', 'N')");
    Exec("INSERT INTO MESAS (CODIGO, SITUACAO, EH_QUARTO) VALUES (12, 'L', 'S')");
    Abre(dados->qryMesas);
    // Numbers are padded to three digits, 7 becoming 007, while 1234 is longer and is shown whole.
    EXPECT_EQ(dados->qryMesas.FieldByName("VIRTUAL_MESA").AsString(), "MESA 007");
    EXPECT_EQ(dados->qryMesas.FieldByName("VIRTUAL_SITUACAO").AsString(), "OCUPADA");
    dados->qryMesas.Next();
    EXPECT_EQ(dados->qryMesas.FieldByName("VIRTUAL_MESA").AsString(), "MESA 1234");
    EXPECT_EQ(dados->qryMesas.FieldByName("VIRTUAL_SITUACAO").AsString(), "LIVRE");
    // Row 12 is the one with EH_QUARTO set to S, so it appears among the rooms with its own prefix
    // and the same padding.
    Abre(dados->qryQuartos);
    EXPECT_EQ(dados->qryQuartos.FieldByName("VIRTUAL_QUARTO").AsString(), "AP 012");
}

TEST_F(RegrasFixture, DetailsFollowTheirMasters) {
    Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA) VALUES (1, 1)");
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO) VALUES (1, 1, 10)");
    // Belongs to receivable 2, so a count of 1 below shows that the receipts are limited to the
    // open master.
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO) VALUES (2, 2, 10)");
    Abre(dados->qryCR, {{"CODIGO", 1}});
    EXPECT_TRUE(dados->qryCRRecebimento.Active());
    EXPECT_EQ(dados->qryCRRecebimento.RecordCount(), 1);
    Exec("INSERT INTO CPAGAR (CODIGO, FKEMPRESA, DOC, DATA) VALUES (1, 1, 'NF1', CURRENT_DATE)");
    Exec("INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR, VALOR_PAGO) VALUES (1, 1, 5)");
    // The range starts and ends today, which still takes in the bill dated today.
    Abre(dados->qryCP,
         {{"doc", "%"}, {"data1", QDate::currentDate()}, {"data2", QDate::currentDate()}, {"id", 1}});
    EXPECT_EQ(dados->qryCPPagamento.RecordCount(), 1);
    // Opening the products also opens the group, unit and supplier datasets, which the test does
    // not open itself.
    Abre(dados->qryProdutos, {{"EMPRESA", 1}});
    EXPECT_TRUE(dados->qryGrupo.Active());
    EXPECT_TRUE(dados->qryUnidade.Active());
    EXPECT_TRUE(dados->qryFornecedor.Active());
}
