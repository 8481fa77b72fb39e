/*
 * Exercises the editor of one NCM tax rule, from typing the key to the row stored in TB_TRIBNCM.
 * The tests call the screen's enter and leave handlers directly, in the order the focus would: key
 * fields first, then EntraCstIcms, which looks the key up, then SaiCodigo for each code, and
 * Gravar last. Results are read from the messages, the focus, the enabled state of fields and the
 * table itself. Scripted answers and dialog handlers must be in place before the call that opens
 * the box or dialog.
 */
#include "registers/fiscais/screens/CadTribNcm.h"
#include "FiscaisFixture.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "registers/fiscais/screens/ConsultasFiscais.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>

using namespace qelt;
using namespace qelt::registers;

class CadTribNcmTest : public FiscaisFixture {
protected:
    // NCM, origin, destination and CFOP together identify a rule. Filling them here does not load
    // an existing one; that happens when EntraCstIcms is called.
    static void Chave(TfrmCadTribNcm& t, const QString& ncm, const QString& o, const QString& d,
                      const QString& cfop) {
        t.edtNCM->setText(ncm);
        t.edtOrigem->setText(o);
        t.edtDestino->setText(d);
        t.edtCFOP->setText(cfop);
    }
    // A complete new rule, typed field by field as the focus order runs.
    void Preenche(TfrmCadTribNcm& t, const QString& aliq) {
        t.edtCSTICMS->setText("00");
        // SaiCodigo turns the typed code into a resolved one and returns false when it is refused.
        // A failed ASSERT leaves only this helper, so the calling test would carry on with a
        // half-filled screen.
        ASSERT_TRUE(t.SaiCodigo(t.edtCSTICMS));
        t.edtCSOSN->setText("102");
        ASSERT_TRUE(t.SaiCodigo(t.edtCSOSN));
        t.edtAliqICMS->setText(aliq);
        t.edtCSTE->setText("50");
        ASSERT_TRUE(t.SaiCodigo(t.edtCSTE));
        t.edtCSTS->setText("01");
        ASSERT_TRUE(t.SaiCodigo(t.edtCSTS));
        // Rates are typed with a decimal comma; chkVendaPDV and the IPI fields are left untouched,
        // so callers set those themselves.
        t.edtAliqPIS->setText("1,65");
        t.edtAliqCOF->setText("7,6");
    }
};

TEST_F(CadTribNcmTest, NovaRegraSegueAOrdemDoFocoEGrava) {
    TfrmCadTribNcm t(core::Contexto());
    t.show();
    EXPECT_EQ(t.windowTitle(), "Cadastro Tributação Por NCM");
    EXPECT_EQ(t.Foco(), t.edtNCM);
    EXPECT_FALSE(t.edtReducao->isEnabled());
    EXPECT_FALSE(t.edtAliqReduzida->isEnabled());

    // Entering the CST field is where the key is checked. The parts are tested in turn, so an
    // empty screen complains about the NCM alone.
    t.EntraCstIcms();
    EXPECT_EQ(Mensagens(), QStringList{"NCM Não informado!"});
    t.edtNCM->setText("99999999");
    EXPECT_FALSE(t.ConfereNcm());
    EXPECT_EQ(Mensagens().last(), "NCM não encontrado!");
    // Everything but the destination is filled, so the check gets past the NCM and the origin and
    // stops at the first gap, sending the focus there.
    Chave(t, "22021000", "PA", "", "5102");
    t.EntraCstIcms();
    EXPECT_EQ(Mensagens().last(), "Estado Destino não informado!");
    EXPECT_EQ(t.Foco(), t.edtDestino);
    t.edtDestino->setText("PA");
    LimpaMensagens();
    t.EntraCstIcms();
    EXPECT_EQ(Mensagens(), QStringList{"Registro Novo!"});
    EXPECT_TRUE(t.chkVendaPDV->isEnabled()); // sale within the company's state, no PDV rule yet

    // Entering a later code field is refused while the one before it is unresolved. Entry and
    // leave have their own wording, hence the two similar messages that follow.
    t.EntraCsosn();
    EXPECT_EQ(Mensagens().last(), "INFORME CST DE ICMS");
    EXPECT_FALSE(t.SaiCodigo(t.edtCSTICMS));
    EXPECT_EQ(Mensagens().last(), "Informe CST de ICMS!");
    // An unknown code keeps the focus in the field, which stops the user from moving on with it.
    t.edtCSTICMS->setText("99");
    EXPECT_FALSE(t.SaiCodigo(t.edtCSTICMS));
    EXPECT_EQ(Mensagens().last(), "CST de ICMS não Cadastrado");
    EXPECT_EQ(t.Foco(), t.edtCSTICMS);

    // Enter's order skips the reduction until CST 20 is resolved
    const std::pair<QWidget*, QWidget*> ordem[] = {{t.edtNCM, t.edtOrigem},
                                                   {t.edtOrigem, t.edtDestino},
                                                   {t.edtDestino, t.edtCFOP},
                                                   {t.edtCFOP, t.edtCSTICMS},
                                                   {t.edtCSOSN, t.edtAliqICMS},
                                                   {t.edtAliqICMS, t.edtFCP},
                                                   {t.edtFCP, t.edtICMSDiferido},
                                                   {t.edtICMSDiferido, t.chkMonofasico},
                                                   {t.chkMonofasico, t.edtMVANormal},
                                                   {t.edtMVANormal, t.edtMVA},
                                                   {t.edtMVA, t.edtCSTE},
                                                   {t.edtCSTE, t.edtCSTS},
                                                   {t.edtAliqPIS, t.edtAliqCOF},
                                                   {t.edtAliqCOF, t.edtCSTIPI},
                                                   {t.edtCSTIPI, t.edtAliqIPI},
                                                   {t.edtAliqIPI, t.edtANP},
                                                   {t.edtANP, t.edtGNN},
                                                   {t.edtGNN, t.edtGLP},
                                                   {t.edtGLP, t.edtGNI},
                                                   {t.edtGNI, t.edtAliqICMS}};
    // Avanca is called with the field being left, whatever has the focus at that moment, so the
    // pairs do not depend on each other. The last pair closes the circle from edtGNI back to
    // edtAliqICMS.
    for (const auto& [de, para] : ordem) {
        t.Avanca(de);
        EXPECT_EQ(t.Foco(), para) << de->objectName().toStdString();
    }
    // The next field lies on another page, so advancing must also turn the page or the focus would
    // land on a hidden control.
    t.Avanca(t.edtMVA);
    EXPECT_EQ(t.pgc->currentWidget(), t.tabPisCofins);
    t.Avanca(t.edtAliqCOF);
    EXPECT_EQ(t.pgc->currentWidget(), t.tabIPI);

    // After resolving, the field shows code and description while cstICMSCodigo keeps the bare
    // "20".
    t.edtCSTICMS->setText("20");
    ASSERT_TRUE(t.SaiCodigo(t.edtCSTICMS));
    EXPECT_EQ(t.edtCSTICMS->text(), "20 - Com redução de base de cálculo");
    EXPECT_EQ(t.cstICMSCodigo, "20");
    EXPECT_EQ(t.Foco(), t.edtCSOSN);
    EXPECT_TRUE(t.edtReducao->isEnabled());
    // The same step went to edtFCP in the table above; with CST 20 the reduction field is enabled
    // and comes in between.
    t.Avanca(t.edtAliqICMS);
    EXPECT_EQ(t.Foco(), t.edtReducao);

    LimpaMensagens();
    // Gravar stops at the first missing code and reports that one alone. The ICMS code is resolved
    // by now, so CSOSN is next, and after it the PIS/COFINS entry code, whose page is brought
    // forward.
    t.Gravar();
    EXPECT_EQ(Mensagens(), QStringList{"Informe o CSOSN!"});
    // A code can also be found by part of its description: this text resolves to 102.
    t.edtCSOSN->setText("sem permissão");
    ASSERT_TRUE(t.SaiCodigo(t.edtCSOSN));
    EXPECT_EQ(t.csosnCodigo, "102");
    t.Gravar();
    EXPECT_EQ(Mensagens().last(), "Informe o CST PIS E CONFIS Entrada!");
    EXPECT_EQ(t.pgc->currentWidget(), t.tabPisCofins);
    t.EntraCsts();
    EXPECT_EQ(Mensagens().last(), "Informe CST DE PIS/COFINS de ENTRADA!");
    t.edtCSTE->setText("01"); // an exit code is no entry code
    EXPECT_FALSE(t.SaiCodigo(t.edtCSTE));
    EXPECT_EQ(Mensagens().last(), "CST DE PIS/COFINS de Entrada não Cadatrado!");
    t.edtCSTE->setText("50");
    ASSERT_TRUE(t.SaiCodigo(t.edtCSTE));
    t.edtCSTS->setText("01");
    ASSERT_TRUE(t.SaiCodigo(t.edtCSTS));
    t.edtCSTIPI->setText("");
    EXPECT_TRUE(t.SaiCodigo(t.edtCSTIPI)); // the IPI code may stay blank
    // The rate must be there before the reduced rate, because setting the latter fills the
    // reduction: 7 of 17 is 41,18 percent.
    t.edtAliqICMS->setText("17");
    t.edtAliqReduzida->setText("7");
    EXPECT_EQ(t.edtReducao->text(), "41,18");
    t.chkVendaPDV->setChecked(true);
    t.chkMonofasico->setChecked(true);
    LimpaMensagens();
    t.Gravar();
    EXPECT_EQ(Mensagens(), QStringList{"Tributação Cadastrada com Sucesso!"});
    EXPECT_EQ(t.result(), QDialog::Accepted);
    // Columns are joined with bars so one comparison covers the row. CSTIPI needs the COALESCE,
    // since a null operand would make the whole joined text null. ANP was left blank and is stored
    // as 0, and the reduction typed with a comma comes back as 41.18.
    EXPECT_EQ(
        Sql("SELECT EMPRESA || '|' || NCM || '|' || CFOP || '|' || CSTICMS || '|' || CSOSN || '|' || CSTE || "
            "'|' "
            "|| CSTS || '|' || COALESCE(CSTIPI, '') || '|' || REDUCAO_BASE || '|' || ANP || '|' || VENDA_PDV "
            "|| '|' || TRIBUTACAO_MONOFASICA || '|' || ISSQN FROM TB_TRIBNCM")
            .toString(),
        "1|22021000|5102|20|102|50|01||41.18|0|S|S|0.0000");
    // Read as a number, so the scale of the column does not matter.
    EXPECT_DOUBLE_EQ(Sql("SELECT ALIQ_REDUZIDA FROM TB_TRIBNCM").toDouble(), 7);
}

// The reduction is the reduced rate as a percentage of the full one: 12 of 25 gives 48,00 and 7 of
// 12 gives 58,33. The texts are matched exactly, so 12 of 17 has to read 70,58.
TEST_F(CadTribNcmTest, TabelaDeReducao) {
    TfrmCadTribNcm t(core::Contexto());
    const struct {
        const char *aliq, *reduzida, *reducao;
    } porReduzida[] = {{"25", "12", "48,00"},
                       {"25", "7", "28,00"},
                       {"17", "12", "70,58"},
                       {"17", "7", "41,18"},
                       {"12", "7", "58,33"}};
    for (const auto& c : porReduzida) {
        // Both fields are emptied first, so a value left from the previous pair can neither pass
        // for a result nor mix with the new rate.
        t.edtReducao->clear();
        t.edtAliqReduzida->clear();
        t.edtAliqICMS->setText(c.aliq);
        t.edtAliqReduzida->setText(c.reduzida);
        EXPECT_EQ(t.edtReducao->text(), c.reducao) << c.aliq << "/" << c.reduzida;
    }
    // The pair 12 and 9 is not one of the known ones, which gives a reduced rate that can be seen
    // to stay or change.
    t.edtAliqICMS->setText("12");
    t.edtAliqReduzida->setText("9");
    t.edtReducao->setText("58");
    t.SaiReducao();
    EXPECT_EQ(t.edtReducao->text(), "58,00"); // two characters get ",00", the rate stays
    EXPECT_EQ(t.edtAliqReduzida->text(), "9");
    t.edtReducao->setText("58,33");
    // The table also works backwards: at a rate of 12, leaving the field with 58,33 finds 7 and
    // replaces the 9.
    t.SaiReducao();
    EXPECT_EQ(t.edtAliqReduzida->text(), "7");
}

TEST_F(CadTribNcmTest, CarregaAlteraERespeitaAEmpresaDaRegra) {
    // The first pass stores the rule under company 1, the second under the shared company 0. The
    // key is the same both times, so the second pass also shows that a rule of the other owner is
    // not taken for an existing one.
    for (const bool todas : {false, true}) {
        Exec("UPDATE EMPRESA SET USAR_TRIB_TODAS_EMP = :T", {{"T", todas ? "S" : "N"}});
        {
            TfrmCadTribNcm t(core::Contexto());
            Chave(t, "33051000", "PA", "SP", "6102");
            Preenche(t, "12");
            t.Gravar();
        }
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM TB_TRIBNCM WHERE EMPRESA = :E", {{"E", todas ? 0 : 1}}).toInt(),
                  1);

        // opened by the list with the key: NCM check, then the CST ICMS field asks and loads
        TfrmCadTribNcm t(core::Contexto());
        Chave(t, "33051000", "PA", "SP", "6102");
        // Showing the screen with a full key already runs checks, so the list is emptied before
        // show() and not after it.
        LimpaMensagens();
        t.show();
        EXPECT_EQ(Mensagens(), QStringList{"Informe CST de ICMS!"});
        EXPECT_EQ(t.Foco(), t.edtCSTICMS);
        // The answer is queued ahead, because the question is asked inside EntraCstIcms.
        messages.script.answers = {ui::TModalResult::mrYes};
        t.EntraCstIcms();
        EXPECT_EQ(Mensagens().last(), "Tibutação já está cadastrada. Deseja Alterar dados da tributação?");
        EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
        EXPECT_EQ(t.edtCSTICMS->text(), "00 - Tributada integralmente");
        // Loaded rates are formatted to two decimals, so the "12" typed earlier returns as
        // "12,00", while edtGNI shows a whole number.
        EXPECT_EQ(t.edtAliqICMS->text(), "12,00");
        EXPECT_EQ(t.edtAliqPIS->text(), "1,65");
        EXPECT_EQ(t.edtAliqCOF->text(), "7,60");
        EXPECT_EQ(t.edtGNI->text(), "0");
        EXPECT_FALSE(t.chkVendaPDV->isEnabled()); // an interstate operation
        t.edtAliqICMS->setText("7");
        LimpaMensagens();
        // The key already exists for this owner, so the row is updated, and the message differs
        // from that of a new rule.
        t.Gravar();
        EXPECT_EQ(Mensagens(), QStringList{"Tributação Alterada com Sucesso!"});
        EXPECT_DOUBLE_EQ(
            Sql("SELECT ALIQ_ICMS FROM TB_TRIBNCM WHERE EMPRESA = :E", {{"E", todas ? 0 : 1}}).toDouble(), 7);
    }
    // One row per owner: the two changes updated their rows and inserted none.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TB_TRIBNCM").toInt(), 2);
}

TEST_F(CadTribNcmTest, RespostaNaoEDepoisGravarSobrescreve) {
    {
        TfrmCadTribNcm t(core::Contexto());
        Chave(t, "22021000", "PA", "PA", "5102");
        Preenche(t, "17");
        t.chkVendaPDV->setChecked(true);
        t.Gravar();
    }
    TfrmCadTribNcm t(core::Contexto());
    Chave(t, "22021000", "PA", "PA", "5102");
    // Declining only skips the loading; the key stays on screen and still belongs to a stored
    // rule.
    messages.script.answers = {ui::TModalResult::mrNo};
    t.EntraCstIcms();
    EXPECT_TRUE(t.edtAliqICMS->text().isEmpty()); // "no": nothing filled
    EXPECT_FALSE(t.chkVendaPDV->isEnabled());     // this operation has its PDV rule already
    Preenche(t, "25");
    // No second question is asked: Gravar finds the key and overwrites the row, even though the
    // user declined to load it.
    t.Gravar();
    EXPECT_EQ(Mensagens().last(), "Tributação Alterada com Sucesso!");
    // The stored rule had the flag set. The box was unticked on this screen, so overwriting clears
    // it.
    EXPECT_EQ(Sql("SELECT VENDA_PDV FROM TB_TRIBNCM").toString(), "N");

    // the rule that holds the flag shows it ticked and enabled
    Exec("UPDATE TB_TRIBNCM SET VENDA_PDV = 'S'");
    TfrmCadTribNcm dono(core::Contexto());
    Chave(dono, "22021000", "PA", "PA", "5102");
    // The answer makes the difference for the same key. After "yes" the flag belongs to the rule
    // being edited and can be changed; after "no" the box was disabled because a PDV rule exists.
    messages.script.answers = {ui::TModalResult::mrYes};
    dono.EntraCstIcms();
    EXPECT_TRUE(dono.chkVendaPDV->isChecked());
    EXPECT_TRUE(dono.chkVendaPDV->isEnabled());
}

TEST_F(CadTribNcmTest, TextoQueNaoEhNumeroNaoGrava) {
    TfrmCadTribNcm t(core::Contexto());
    Chave(t, "22021000", "PA", "PA", "5102");
    // The bad rate gets through filling the fields, since only the codes are resolved there; the
    // conversion fails when saving.
    Preenche(t, "1,,5");
    // Saving through the button shows that the failed conversion ends in a message box, before a
    // row is written and with the screen not accepted.
    t.btnGravar->click();
    EXPECT_EQ(Mensagens().last(), "'1,,5' não é um valor de ponto flutuante válido");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TB_TRIBNCM").toInt(), 0);
    EXPECT_NE(t.result(), QDialog::Accepted);
}

TEST_F(CadTribNcmTest, LocalizadoresPreenchemOsCampos) {
    TfrmCadTribNcm t(core::Contexto());
    // One handler serves every lookup, because they share the base TConsultaFiscal, and the casts
    // pick what to do for each kind. It returns 0 and chooses nothing, so Localiza has to take the
    // current row of the closed dialog.
    AoAbrir<TConsultaFiscal>([](TConsultaFiscal& d) {
        if (auto* e = dynamic_cast<TfrmConsEstado*>(&d)) e->edtBusca->setText("SP");
        if (auto* n = dynamic_cast<TfrmBuscaNCM*>(&d)) n->edtBusca->setText("3305");
        if (dynamic_cast<TfrmConsultaCST*>(&d)) d.qry.SetRecNo(5); // "20"
        return 0;
    });
    // The search text "3305" leaves one row, so the current row is the wanted NCM.
    t.Localiza(t.edtNCM);
    EXPECT_EQ(t.edtNCM->text(), "33051000");
    t.Localiza(t.edtOrigem);
    EXPECT_EQ(t.edtOrigem->text(), "SP");
    EXPECT_EQ(t.Foco(), t.edtDestino);
    t.Localiza(t.edtCFOP);
    EXPECT_EQ(t.edtCFOP->text(), "1102"); // every CFOP listed, the first row handed back
    t.Localiza(t.edtCSTICMS);
    // A code picked from the list is resolved just like a typed one, which is why the reduction
    // becomes available.
    EXPECT_EQ(t.cstICMSCodigo, "20");
    EXPECT_TRUE(t.edtReducao->isEnabled());

    // This replaces the handler above. With no search text the list starts at 00000000, which
    // Localiza refuses, emptying the field that held 33051000.
    AoAbrir<TfrmBuscaNCM>([](TfrmBuscaNCM&) { return 0; }); // the placeholder is the first row
    t.Localiza(t.edtNCM);
    EXPECT_EQ(Mensagens().last(), "NCM Invalido");
    EXPECT_TRUE(t.edtNCM->text().isEmpty());
}

TEST_F(CadTribNcmTest, TeclasDosCamposEDaTela) {
    TfrmCadTribNcm t(core::Contexto());
    // Sends one key press per character, carrying its text, so the key filter of the field sees
    // it. setText would bypass that filter.
    auto digita = [](QWidget* w, const QString& texto) {
        for (const QChar c : texto) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    };
    // Each case gives the keys typed and the text that remains. A rate keeps digits and the comma,
    // so "1a7,5.0" becomes "17,50"; whole-number and code fields keep digits only; edtAliqIPI
    // takes letters too.
    const struct {
        QWidget* campo;
        QString digitado, fica;
    } casos[] = {{t.edtAliqICMS, "1a7,5.0", "17,50"}, {t.edtGNI, "x2", "2"},
                 {t.edtANP, "12-3", "123"},           {t.edtNCM, "2202.10", "220210"},
                 {t.edtCFOP, "5,102", "5102"},        {t.edtAliqIPI, "isento", "isento"}};
    for (const auto& c : casos) {
        digita(c.campo, c.digitado);
        EXPECT_EQ(static_cast<QLineEdit*>(c.campo)->text(), c.fica) << c.campo->objectName().toStdString();
    }
    Tecla(t.edtAliqICMS, Qt::Key_Return);
    EXPECT_EQ(t.Foco(), t.edtFCP);
    // The shortcut works from any position on the page; here it reports the empty origin and moves
    // the focus there.
    Tecla(t.edtFCP, Qt::Key_F5);
    EXPECT_EQ(Mensagens().last(), "Informe o Estado Origem!");
    EXPECT_EQ(t.Foco(), t.edtOrigem);
    // Shown only now, so that the visibility check means something. A dialog that was never closed
    // also has the result Rejected, so it is isVisible() that proves Escape closed it.
    t.show();
    Tecla(t.edtGNI, Qt::Key_Escape);
    EXPECT_EQ(t.result(), QDialog::Rejected);
    EXPECT_FALSE(t.isVisible());
}
