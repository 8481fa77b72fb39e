/*
 * Takes notes through the service on a real database: NovaNota draws the key and number and fills
 * a row in memory, GravaCabecalho or InsereItem stores it, and Salva checks the whole note and
 * spreads the header's amounts over the items. The row and the stored note can differ, so the
 * tests read back with AbreNota, Itens or plain SQL, above all after a refusal. MensagemDe turns
 * the error raised into text, with "<nada>" when there was none.
 */
#include "NFeFixture.h"
#include "nfe/TotaisNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "support/GravacoesServidor.h"
#include "support/Mensagem.h"

using namespace qelt;
using nfe::TLinhaNFe;
using nfe::TOrigemNFe;
using nfe::TServicoNFe;
using qelt::test::MensagemDe;

namespace {

// Exactly 44 characters long, the length AdicionaChaveReferenciada demands.
const QString kChave = QStringLiteral("15260512345678000195550010000001001000001009");

} // namespace

TEST_F(NFeFixture, NumeraPorEmpresaESerieComONumeroInicialNaPrimeira) {
    TServicoNFe s(sessao);
    auto a = NotaComItem(s);
    // With no note stored yet the company's initial number is used; afterwards the next number is
    // the highest of that company and series plus one.
    EXPECT_EQ(a.I("NUMERO"), 100);
    EXPECT_EQ(a.S("SERIE"), "1");
    EXPECT_EQ(NotaComItem(s).I("NUMERO"), 101);
    // another company's and another series' notes do not count
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (50, 2, '1', 900, '2')");
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (51, 1, '2', 700, '2')");
    auto c = s.NovaNota(TOrigemNFe::Lista);
    // Still 101 + 1: the 900 belongs to company 2 and the 700 to series 2.
    EXPECT_EQ(c.I("NUMERO"), 102);
    // Codes 50 and 51 were inserted without the service, and the key drawn must still land past
    // them.
    EXPECT_EQ(c.I("CODIGO"), 52);
    // every opener follows the same rule; the order and sale take the company's series
    Exec("UPDATE EMPRESA SET NFE_SERIE = 2");
    // With the company now on series 2, the count continues from the 700 stored there.
    EXPECT_EQ(s.NovaNota(TOrigemNFe::PedidoVenda).I("NUMERO"), 701);
    EXPECT_EQ(s.NovaNota(TOrigemNFe::FechaVenda).S("SERIE"), "2");
}

TEST_F(NFeFixture, NumeroInicialUmaVezEnquantoAMarcaEstaLigada) {
    // The stored 40 would make the next number 41; the flag must win over it and give 500.
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (1, 1, '1', 40, '2')");
    Exec("UPDATE EMPRESA SET USAR_NUMERO_INICIAL = 'S', N_INICIAL_NFE = 500");
    TServicoNFe s(sessao);
    auto a = s.NovaNota(TOrigemNFe::Lista);
    EXPECT_EQ(a.I("NUMERO"), 500);
    // a note closed before storing leaves the flag on
    EXPECT_EQ(Sql("SELECT USAR_NUMERO_INICIAL FROM EMPRESA").toString(), "S");
    // Storing the note, not opening it, uses up the initial number. With the flag off, the next
    // number comes from the stored 500 again.
    s.GravaCabecalho(a);
    EXPECT_EQ(Sql("SELECT USAR_NUMERO_INICIAL FROM EMPRESA").toString(), "N");
    EXPECT_EQ(s.NovaNota(TOrigemNFe::Lista).I("NUMERO"), 501);
}

TEST_F(NFeFixture, NovaNotaTrazOsPadroesDaOrigem) {
    TServicoNFe s(sessao);
    auto n = s.NovaNota(TOrigemNFe::Lista);
    EXPECT_EQ(n.S("SITUACAO"), "1");
    EXPECT_EQ(n.S("MODELO"), "55");
    EXPECT_EQ(n.I("CFOP"), 5102);
    EXPECT_EQ(n.S("TIPO_FRETE"), "5");
    // the Frete tab's captions are placeholders, never values
    EXPECT_EQ(n.S("MARCA"), "");
    EXPECT_EQ(n.S("ESPECIE"), "");
    EXPECT_EQ(n.I("QVOL"), 0);
    EXPECT_EQ(n.I("ID_TRANSPORTADOR"), 3);
    EXPECT_EQ(n.S("OBSFISCO"), "OBS DA EMPRESA");
    EXPECT_EQ(n.S("CONSUMIDOR_FINAL"), "N");
    EXPECT_EQ(n.S("IMPORTOU"), "N");
    // The random code is between 1 and 99999999, so it fits eight digits, and it must differ from
    // the note's number.
    EXPECT_GT(n.I("CNF"), 0);
    EXPECT_LT(n.I("CNF"), 100000000);
    EXPECT_NE(n.I("CNF"), n.I("NUMERO"));
    // The braces give the customer, the sale and a key. This order opens under 5929 and marked as
    // imported, while the sale below, which has no key, gets 5102.
    auto p = s.NovaNota(TOrigemNFe::PedidoVenda, {9, 33, kChave});
    EXPECT_EQ(p.I("CFOP"), 5929);
    EXPECT_EQ(p.S("IMPORTOU"), "S");
    // Customer 9 is a natural person, hence S; the note opened from the list has no recipient yet
    // and stays at N.
    EXPECT_EQ(p.S("CONSUMIDOR_FINAL"), "S");
    EXPECT_EQ(p.I("ID_CLIENTE"), 9);
    EXPECT_EQ(p.I("FKVENDA"), 33);
    EXPECT_EQ(s.NovaNota(TOrigemNFe::FechaVenda, {9, 34, {}}).I("CFOP"), 5102);
}

TEST_F(NFeFixture, NumeroEmUsoRecusadoNaNovaENaEditada) {
    TServicoNFe s(sessao);
    auto a = NotaComItem(s);
    auto b = s.NovaNota(TOrigemNFe::Lista);
    b.Set("NUMERO", a.I("NUMERO"));
    EXPECT_EQ(MensagemDe([&] { s.GravaCabecalho(b); }), "Já existe nota com esta numeração!");
    // The refusal comes before the insert, so no header is left under the key b drew.
    EXPECT_FALSE(s.Gravada(b.I("CODIGO")));
    // the same number in another series is fine
    b.Set("SERIE", "2");
    s.GravaCabecalho(b);
    // editing a stored note's number to one in use is refused too, and nothing changes
    b.Set("SERIE", "1");
    // Back in series 1 but with a free number, so the stored note may change both at once.
    b.Set("NUMERO", 555);
    EXPECT_EQ(MensagemDe([&] { s.GravaCabecalho(b); }), "<nada>");
    b.Set("NUMERO", a.I("NUMERO"));
    EXPECT_EQ(MensagemDe([&] { s.GravaCabecalho(b); }), "Já existe nota com esta numeração!");
    // The row in memory holds the refused number while the table keeps 555, which is why the note
    // is read again.
    EXPECT_EQ(s.AbreNota(b.I("CODIGO")).I("NUMERO"), 555);
}

TEST_F(NFeFixture, SegundoTerminalComOMesmoNumeroERecusadoMasNuncaComAMesmaChave) {
    // A copy of the session on its own connection stands for a second terminal: same company and
    // user, separate transactions.
    auto conn2 = Conecta();
    core::TSessao sessao2 = sessao;
    sessao2.Conexao = conn2.get();
    TServicoNFe s1(sessao), s2(sessao2);
    auto a = s1.NovaNota(TOrigemNFe::Lista);
    auto b = s2.NovaNota(TOrigemNFe::Lista);
    ASSERT_NE(a.I("CODIGO"), b.I("CODIGO")); // keys from the generator both terminals draw from
    // Opening a note does not reserve its number. Both terminals read the same table before either
    // stores, so both get the same one, and the clash shows only when the second is stored.
    ASSERT_EQ(a.I("NUMERO"), b.I("NUMERO"));
    s1.GravaCabecalho(a);
    EXPECT_EQ(MensagemDe([&] { s2.GravaCabecalho(b); }), "Já existe nota com esta numeração!");
    // with a number of its own, the second note is stored under the key it drew
    const int chave = b.I("CODIGO");
    b.Set("NUMERO", a.I("NUMERO") + 1);
    s2.GravaCabecalho(b);
    // Storing must not draw a new key after a refusal, since the caller already holds the first
    // one.
    EXPECT_EQ(b.I("CODIGO"), chave);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), 2);
}

TEST_F(NFeFixture, GravaCabecalhoCarimbaUsuarioEEmitente) {
    TServicoNFe s(sessao);
    auto n = s.NovaNota(TOrigemNFe::Lista);
    // Clears the code NovaNota drew, so the one read back must come from the store itself.
    n.Set("CNF", "");
    n.Set("VIRTUAL_CLIENTE", "nunca gravado");
    s.GravaCabecalho(n);
    auto g = s.AbreNota(n.I("CODIGO"));
    // The test sets neither the user nor the issuer on the row; storing the header fills in both.
    EXPECT_EQ(g.I("FK_USUARIO"), 7);
    EXPECT_EQ(g.I("ID_EMITENTE"), 1);
    EXPECT_GT(g.I("CNF"), 0); // drawn again when empty
}

TEST_F(NFeFixture, SalvarPedeItensEChaveForaDaFinalidadeNormal) {
    TServicoNFe s(sessao);
    auto vazia = s.NovaNota(TOrigemNFe::Lista);
    // The missing items are noticed before anything is written, so the header is not stored
    // either.
    EXPECT_EQ(MensagemDe([&] { s.Salva(vazia); }), "Informe os itens da NF-e");
    EXPECT_FALSE(s.Gravada(vazia.I("CODIGO")));

    auto n = NotaComItem(s);
    // Purpose 3 needs a referenced key. Purpose and discount are changed in memory only, so the
    // check below can tell whether the refused save wrote them.
    n.Set("FINALIDADE", "3");
    n.Set("DESCONTO", 1.0);
    EXPECT_EQ(MensagemDe([&] { s.Salva(n); }), "Informe a chave referenciada");
    EXPECT_EQ(s.AbreNota(n.I("CODIGO")).S("FINALIDADE"), "0"); // a refused save stores nothing
    // A reference of spaces alone is accepted as a row but does not count as a key when the note
    // is saved.
    const int ref = s.InsereReferencia(n.I("CODIGO"), "   ");
    EXPECT_EQ(MensagemDe([&] { s.Salva(n); }), "Informe a chave referenciada");
    s.AlteraReferencia(ref, kChave);
    s.Salva(n);
    auto g = s.AbreNota(n.I("CODIGO"));
    EXPECT_EQ(g.S("FINALIDADE"), "3");
    EXPECT_DOUBLE_EQ(g.N("SUBTOTAL"), 20.0);
    // The item's 20.00 less the header's discount of 1.00.
    EXPECT_DOUBLE_EQ(g.N("TOTAL"), 19.0);
}

TEST_F(NFeFixture, ChaveReferenciadaSoComQuarentaEQuatroCaracteres) {
    TServicoNFe s(sessao);
    auto n = NotaComItem(s);
    const int cod = n.I("CODIGO");
    struct Caso {
        QString texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {kChave, "<nada>"},
        {QString(40, 'A') + "  BC", "<nada>"}, // letters and spaces pass: only the length is tested
        {kChave + "\r\n", "A chave referenciada precisa ter 44 digitos. Você digitou: 46 caracteres."},
        {kChave.left(43), "A chave referenciada precisa ter 44 digitos. Você digitou: 43 caracteres."},
    };
    // The text is measured as received, without trimming: the line break after a full key makes 44
    // + 2 = 46 and is refused. InsereReferencia makes no such check, as the test above shows with
    // its three spaces.
    for (const auto& c : casos)
        EXPECT_EQ(MensagemDe([&] { s.AdicionaChaveReferenciada(cod, c.texto); }), c.mensagem)
            << c.texto.toStdString();
    const auto refs = s.Referencias(cod);
    // Only the two accepted texts were stored; the refused ones left no row.
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].S("REFERENCIA"), kChave);
    EXPECT_EQ(refs[1].S("REFERENCIA"), QString(40, 'A') + "  BC");
    EXPECT_TRUE(s.LimpaReferencias(cod));
    EXPECT_TRUE(s.Referencias(cod).empty());
    // The result tells whether there was anything to remove, so a second call returns false.
    EXPECT_FALSE(s.LimpaReferencias(cod));
}

TEST_F(NFeFixture, ItensNumeradosSemLacunasEAutorizados) {
    TServicoNFe s(sessao);
    auto n = NotaComItem(s);
    const int cod = n.I("CODIGO");
    TLinhaNFe item;
    item.Set("ID_PRODUTO", 2);
    item.Set("QTD", 1);
    item.Set("PRECO", 3.0);
    s.InsereItem(n, item);
    const int terceiro = s.InsereItem(n, item);
    auto itens = s.Itens(cod);
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[2].I("ITEM"), 3);
    // The item was given no direction or sale mark; these are the defaults for an item typed by
    // hand.
    EXPECT_EQ(itens[0].S("E_S"), "S");
    EXPECT_EQ(itens[0].S("EVENDA"), "N");
    // Removing the first item moves the others from 2 and 3 to 1 and 2. Their CODIGO stays, so
    // codes already held by a caller remain valid.
    EXPECT_TRUE(s.ExcluiItem(n, itens[0].I("CODIGO")));
    itens = s.Itens(cod);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].I("ITEM"), 1);
    EXPECT_EQ(itens[1].I("ITEM"), 2);
    EXPECT_EQ(itens[1].I("CODIGO"), terceiro);

    // Spaces around the document are removed, and both lengths are taken, fourteen digits here and
    // eleven below.
    s.InsereAutorizado(cod, " 12345678000195 ");
    const int segundo = s.InsereAutorizado(cod, "12345678901");
    auto aut = s.AutorizadosXml(cod);
    ASSERT_EQ(aut.size(), 2u);
    EXPECT_EQ(aut[0].S("CNPJ"), "12345678000195");
    s.ExcluiAutorizado(segundo);
    EXPECT_EQ(s.AutorizadosXml(cod).size(), 1u);
}

TEST_F(NFeFixture, ChecagensDosComandosDeImportacao) {
    TServicoNFe s(sessao);
    auto n = s.NovaNota(TOrigemNFe::Lista);
    // A null CFOP leaves the note without its operation, which the import needs to give the items
    // theirs.
    n.Set("CFOP", QVariant());
    EXPECT_EQ(MensagemDe([&] { s.VerificaImportarMovimento(n); }), "Informe Natureza de Operação");
    // With this setting each product brings its own CFOP, so the header may go without one. The
    // same service object sees the change, so the setting is read again at each check.
    Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'S'");
    EXPECT_EQ(MensagemDe([&] { s.VerificaImportarMovimento(n); }), "<nada>");
    // A static check that sees only the row: having a recipient code is enough for it to pass.
    EXPECT_EQ(MensagemDe([&] { TServicoNFe::VerificaImportarXml(n); }), "Cliente não encontrado!");
    n.Set("ID_CLIENTE", 9);
    EXPECT_EQ(MensagemDe([&] { TServicoNFe::VerificaImportarXml(n); }), "<nada>");

    // after the XML import the items carry their products' descriptions again
    auto nota = NotaComItem(s);
    // Stands for an import that left the supplier's text on the item; the product's description is
    // changed too, so the expected text can only come from the product.
    Exec("UPDATE NFE_DETALHE SET DESCRICAO = 'DO XML'");
    Exec("UPDATE PRODUTO SET DESCRICAO = 'CAFE TORRADO' WHERE CODIGO = 1");
    s.AposImportarXml(nota);
    EXPECT_EQ(s.Itens(nota.I("CODIGO")).front().S("DESCRICAO"), "CAFE TORRADO");
}

TEST_F(NFeFixture, EdicaoSoNosEstadosAbertosEDestinatarioETransportadora) {
    // Only 1, 4 and 7 are open. The other four statuses give the same message, whatever closed the
    // note.
    for (const char* sit : {"1", "4", "7", "2", "3", "5", "6"}) {
        TLinhaNFe n;
        n.Set("SITUACAO", sit);
        const bool pode = QString(sit) == "1" || QString(sit) == "4" || QString(sit) == "7";
        EXPECT_EQ(MensagemDe([&] { TServicoNFe::VerificaEdicao(n); }),
                  pode ? "<nada>" : "Não é possivel alterar NFe Transmitida!")
            << sit;
    }
    TServicoNFe s(sessao);
    auto n = s.NovaNota(TOrigemNFe::Lista);
    n.Set("ID_CLIENTE", 9);
    EXPECT_TRUE(s.DestinatarioPessoaFisica(n));
    n.Set("MOVIMENTO", "E");
    n.Set("CFOP", 1202);
    // The service finds the recipient's state and document by its code and applies the recipient
    // rule to the row: the entry becomes an exit, 1202 becomes 6102 and the person a final
    // consumer.
    s.AplicaDestinatario(n);
    EXPECT_EQ(n.S("MOVIMENTO"), "S");
    EXPECT_EQ(n.I("CFOP"), 6102);
    EXPECT_EQ(n.S("CONSUMIDOR_FINAL"), "S");
    n.Set("ID_CLIENTE", 10);
    EXPECT_FALSE(s.DestinatarioPessoaFisica(n));
    n.Set("ID_CLIENTE", QVariant());
    // Without a recipient the answer is false, not an error, so it can be asked while the note is
    // still being filled in.
    EXPECT_FALSE(s.DestinatarioPessoaFisica(n));

    n.Set("ID_TRANSPORTADOR", 3);
    // Copies the plate, its state and the carrier's registration into the note's row; nothing is
    // stored until the header is.
    s.CopiaTransportadora(n);
    EXPECT_EQ(n.S("PLACA"), "ABC1D23");
    EXPECT_EQ(n.S("UFPLACA"), "PA");
    EXPECT_EQ(n.S("RNTC"), "12345678");
}

TEST_F(NFeFixture, SalvarRateiaOFreteDigitadoEMantemOPisDaFormaAntiga) {
    // Both forms must give the same figures, so each runs the whole sequence on a note of its own.
    for (auto forma : {nfe::TFormaNFe::Principal, nfe::TFormaNFe::Antiga}) {
        TServicoNFe s(sessao, forma);
        auto n = s.NovaNota(TOrigemNFe::Lista);
        n.Set("ID_CLIENTE", 9);
        for (double preco : {60.0, 40.0}) {
            TLinhaNFe item;
            item.Set("ID_PRODUTO", 1);
            item.Set("QTD", 1);
            item.Set("PRECO", preco);
            item.Set("BASE_PIS_ICMS", preco);
            item.Set("ALIQ_PIS_ICMS", 1.65);
            // The PIS is stored per item before the save: 0.99 on 60.00 and 0.66 on 40.00.
            item.Set("VALOR_PIS_ICMS", br::ArredondaReais(preco * 0.0165));
            s.InsereItem(n, item);
        }
        n.Set("FRETE", 10.0);
        n.Set("DESCONTO", 1.0);
        s.Salva(n);
        const auto itens = s.Itens(n.I("CODIGO"));
        // Freight is shared by item value: 60 and 40 out of 100 take 6.00 and 4.00 of the 10.00.
        EXPECT_DOUBLE_EQ(itens[0].N("FRETE"), 6.0);
        EXPECT_DOUBLE_EQ(itens[1].N("FRETE"), 4.0);
        // Only the sum is fixed here: however the cents fall, the shares must add up to the
        // header's discount.
        EXPECT_DOUBLE_EQ(itens[0].N("DESCONTO") + itens[1].N("DESCONTO"), 1.0);
        // Freight and discount changed on the item, yet its PIS is still the 0.66 it was given,
        // and the header's 1.65 is the sum of the two stored values.
        EXPECT_DOUBLE_EQ(itens[1].N("VALOR_PIS_ICMS"), 0.66);
        const auto g = s.AbreNota(n.I("CODIGO"));
        EXPECT_DOUBLE_EQ(g.N("FRETE"), 10.0);
        // Items of 100.00 plus 10.00 of freight less 1.00 of discount.
        EXPECT_DOUBLE_EQ(g.N("TOTAL"), 109.0);
        EXPECT_DOUBLE_EQ(g.N("TOTALICMSPIS"), 1.65);
        EXPECT_EQ(g.S("CONSUMIDOR_FINAL"), "N"); // the totals leave the recipient rule's value
    }
}

TEST_F(NFeFixture, DestinatarioSemUFParaOItemComMensagemClara) {
    // These settings, the product's FCP and a final consumer bring in the destination state's
    // share, which cannot be worked out without the recipient's state.
    Exec("UPDATE EMPRESA SET RECOLHE_FCP = 'S', DIFAL_DESTINO = 100, DIFAL_ORIGEM = 0");
    Exec("UPDATE PESSOA SET UF = NULL, ISENTO = '2' WHERE CODIGO = 9");
    Exec("UPDATE PRODUTO SET FCP = 2 WHERE CODIGO = 1");
    TServicoNFe s(sessao);
    auto n = s.NovaNota(TOrigemNFe::Lista);
    n.Set("ID_CLIENTE", 9);
    n.Set("CONSUMIDOR_FINAL", "S");
    TLinhaNFe item;
    item.Set("ID_PRODUTO", 1);
    item.Set("QTD", 1);
    item.Set("PRECO", 100.0);
    item.Set("CST", "000");
    item.Set("BASE_ICMS", 100.0);
    // Adding the item does not ask for the state yet; the error belongs to the save.
    s.InsereItem(n, item);
    n.Set("DESCONTO", 5.0);
    EXPECT_EQ(MensagemDe([&] { s.Salva(n); }),
              "O destinatário JOAO não tem UF cadastrada: informe a UF no cadastro do cliente.");
    // The typed discount stays in the row, so the user can fill in the state and save again
    // without retyping it.
    EXPECT_DOUBLE_EQ(n.N("DESCONTO"), 5.0);
    // nothing of the refused save reached the items or the header
    EXPECT_DOUBLE_EQ(s.Itens(n.I("CODIGO")).front().N("DESCONTO"), 0.0);
    EXPECT_DOUBLE_EQ(s.AbreNota(n.I("CODIGO")).N("DESCONTO"), 0.0);
}

// Saving a note reads its issuer and recipient once for the note and each item's product with
// the items themselves: a note of 20 items reads the company and the customer as often as one of
// 2, and its products once more per item at most (the items' own read).
TEST_F(NFeFixture, SalvarLeEmitenteEDestinatarioUmaVezPorNota) {
    TServicoNFe s(sessao);
    // Returns how many indexed reads one save makes on each of the three tables, for a note with
    // the given number of items.
    const auto leituras = [&](int itens) {
        auto n = s.NovaNota(TOrigemNFe::Lista);
        n.Set("ID_CLIENTE", 10); // another state's: the apportioning's interstate part runs too
        for (int i = 0; i < itens; ++i) {
            TLinhaNFe item;
            // Alternates two products, so a larger note repeats products instead of adding new
            // ones.
            item.Set("ID_PRODUTO", 1 + i % 2);
            item.Set("QTD", 1);
            item.Set("PRECO", 10.0);
            item.Set("CST", "000");
            s.InsereItem(n, item);
        }
        n.Set("DESCONTO", 1.0);
        // The counters are taken right before and after the save, leaving out the reads made by
        // opening the note and adding its items.
        const QMap<QString, qint64> antes = test::LeiturasPorIndice(conn->Database());
        s.Salva(n);
        const QMap<QString, qint64> depois = test::LeiturasPorIndice(conn->Database());
        QMap<QString, qint64> d;
        for (const char* t : {"EMPRESA", "PESSOA", "PRODUTO"})
            d[t] = depois.value(t) - antes.value(t);
        return d;
    };
    const QMap<QString, qint64> poucos = leituras(2), muitos = leituras(20);
    // Any read of the company or the recipient inside the item loop would show here as a count
    // that grows with the items.
    EXPECT_EQ(muitos.value("EMPRESA"), poucos.value("EMPRESA"));
    EXPECT_EQ(muitos.value("PESSOA"), poucos.value("PESSOA"));
    // The larger note has 20 − 2 = 18 more items, each allowed one product read.
    EXPECT_LE(muitos.value("PRODUTO") - poucos.value("PRODUTO"), 18);
}
