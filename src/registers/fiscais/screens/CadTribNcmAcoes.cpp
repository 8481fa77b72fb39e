// The rule editor's actions: the NCM check, the rule loader, code resolution, the
// reduction table, the lookups and the save.
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"
#include "registers/fiscais/ServicoIBPT.h"
#include "registers/fiscais/screens/CadTribNcm.h"
#include "registers/fiscais/screens/ConsultasFiscais.h"

#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"

#include <QCheckBox>
#include <QLocale>
#include <QTabWidget>

namespace qelt::registers {

namespace {

// Reads a number in Brazilian format, so "18,50" gives 18.5. Blank or malformed text throws
// instead of counting as zero, which is why Gravar fills blank fields with "0" first.
double numeroTrib(const QString& texto) {
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.trimmed(), &ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
    return v;
}

// A null column shows as an empty field, not as zero. Without duasCasas the shortest exact form is
// used, so 7 shows as "7" and 33.33 as "33,33", and no stored decimals are rounded away.
QString mostraTrib(const QVariant& v, bool duasCasas) {
    if (v.isNull()) return {};
    const double d = v.toDouble();
    return duasCasas ? br::FormataDecimal(d, 2)
                     : QString::number(d, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

} // namespace

// Builds the four-part key that both the load and the save use. A CFOP that is not an integer
// throws, so a bad entry never becomes key 0. Both callers check for blank key fields first.
TChaveTribNcm TfrmCadTribNcm::chave() const {
    TChaveTribNcm c;
    c.Ncm = edtNCM->text().trimmed();
    c.Origem = edtOrigem->text().trimmed();
    c.Destino = edtDestino->text().trimmed();
    bool ok = false;
    c.Cfop = edtCFOP->text().trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(edtCFOP->text()));
    return c;
}

// Gives an empty string both for text that is not a number and for a CFOP that is not found. It
// never throws, unlike chave, so it can be used while the field is still incomplete.
QString TfrmCadTribNcm::tipoCfop() {
    bool ok = false;
    const int c = edtCFOP->text().trimmed().toInt(&ok);
    if (!ok) return {};
    const auto cfop = servico_->Cfop(c);
    return cfop ? cfop->Tipo : QString();
}

void TfrmCadTribNcm::Abertura() {
    // Both reduction fields start disabled; resolve enables them when the CST ICMS code turns out
    // to be 20.
    edtReducao->setEnabled(false);
    edtAliqReduzida->setEnabled(false);
    {
        const QSignalBlocker bloqueia(pgc);
        pgc->setCurrentWidget(tabICMS);
    }
    // No NCM means a new rule, so entry starts at the first key field. With an NCM handed over, it
    // is checked first, and on failure ConfereNcm has already put the focus back on it.
    if (edtNCM->text().trimmed().isEmpty()) {
        foca(edtNCM);
        return;
    }
    if (!ConfereNcm()) return;
    SaiCodigo(edtCSTICMS);
}

bool TfrmCadTribNcm::ConfereNcm() {
    if (TServicoIBPT(contexto_.Sessao()).ExisteNcm(edtNCM->text())) return true;
    // The message comes before foca, so the focus is set after the box has closed.
    ui::ShowMessage(QStringLiteral("NCM não encontrado!"));
    foca(edtNCM);
    return false;
}

// Entering this field means the key should be complete, so this is where the key is checked, the
// PDV box is set and an existing rule is offered for loading.
void TfrmCadTribNcm::EntraCstIcms() {
    const std::pair<core::TZormEdit*, const char*> obrigatorios[] = {
        {edtNCM, "NCM Não informado!"},
        {edtOrigem, "Estado Origem não informado!"},
        {edtDestino, "Estado Destino não informado!"},
        {edtCFOP, "CFOP não informado!"}};
    // Stops at the first blank field, in key order, and sends the user there. The code after the
    // loop can then rely on all four key fields having text.
    for (const auto& [campo, msg] : obrigatorios)
        if (campo->text().trimmed().isEmpty()) {
            ui::ShowMessage(QString::fromUtf8(msg));
            foca(campo);
            return;
        }
    const QString uf = servico_->UfEmpresa();
    // The PDV option needs origin and destination both equal to the company's state, a CFOP of
    // type "S", and PdvOcupado returning false for this NCM and states. The tests stop at the
    // first failure: for a company in SP, a rule from SP to RJ is refused without looking up the
    // CFOP.
    const bool pdv = edtOrigem->text().trimmed() == uf && edtDestino->text().trimmed() == uf &&
                     tipoCfop() == QLatin1String("S") &&
                     !servico_->PdvOcupado(edtNCM->text(), edtOrigem->text(), edtDestino->text());
    chkVendaPDV->setEnabled(pdv);
    // A disabled box must not stay ticked, because Gravar writes VENDA_PDV from its checked state.
    if (!pdv) chkVendaPDV->setChecked(false);
    // A CST already in the field means the rule is being edited. Returning here keeps a later
    // visit to the field from offering the stored rule again and overwriting the changes.
    if (!edtCSTICMS->text().isEmpty()) return;
    const auto regra = servico_->Le(chave());
    if (!regra) {
        ui::ShowMessage(QStringLiteral("Registro Novo!"));
        return;
    }
    if (ui::MessageBox(QStringLiteral("Tibutação já está cadastrada. Deseja Alterar dados da tributação?"),
                       QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    carrega(*regra);
}

void TfrmCadTribNcm::carrega(const QVariantMap& r) {
    const std::pair<core::TZormEdit*, const char*> codigos[] = {{edtCSTICMS, "CSTICMS"},
                                                                {edtCSOSN, "CSOSN"},
                                                                {edtCSTE, "CSTE"},
                                                                {edtCSTS, "CSTS"},
                                                                {edtCSTIPI, "CSTIPI"}};
    // Each stored code goes through resolve, which fills the matching code member and replaces the
    // text. Messages are off, so a code that is not found only leaves its member empty, and Gravar
    // then reports it as missing, except for IPI.
    for (const auto& [campo, coluna] : codigos) {
        campo->setText(r.value(QLatin1String(coluna)).toString().trimmed());
        resolve(campo, false);
    }
    // The flag picks the display: true shows two decimals, false the shortest form. Column names
    // must match those that Gravar writes.
    const std::tuple<core::TZormEdit*, const char*, bool> numeros[] = {
        {edtAliqICMS, "ALIQ_ICMS", true},
        {edtReducao, "REDUCAO_BASE", false},
        {edtAliqReduzida, "ALIQ_REDUZIDA", true},
        {edtFCP, "FCP", false},
        {edtICMSDiferido, "ICMS_DIFERIDO", false},
        {edtMVANormal, "MVA_NORMAL", false},
        {edtMVA, "MVA", false},
        {edtAliqPIS, "ALIQ_PIS", true},
        {edtAliqCOF, "ALIQ_COF", true},
        {edtAliqIPI, "ALIQ_IPI", false},
        {edtGLP, "GLP", false},
        {edtGNN, "GNN", false},
        {edtGNI, "GNI", false}};
    for (const auto& [campo, coluna, duas] : numeros) {
        // The reduction is loaded before the reduced rate. Without the block, setting
        // edtAliqReduzida would run AliqReduzidaMudou, which could replace the stored reduction
        // with a recalculated one.
        const QSignalBlocker bloqueia(campo);
        campo->setText(mostraTrib(r.value(QLatin1String(coluna)), duas));
    }
    edtANP->setText(r.value(QStringLiteral("ANP")).toString());
    chkMonofasico->setChecked(r.value(QStringLiteral("TRIBUTACAO_MONOFASICA")).toString() ==
                              QLatin1String("S"));
    const bool pdv = r.value(QStringLiteral("VENDA_PDV")).toString() == QLatin1String("S");
    chkVendaPDV->setChecked(pdv);
    // EntraCstIcms may have just disabled the box. A rule that already holds the flag gets it
    // enabled again, so the user can untick it.
    if (pdv) chkVendaPDV->setEnabled(true);
    foca(edtCSTICMS);
    // edtCSTICMS lies outside the tabs, so foca does not change the page; the ICMS page is
    // selected here.
    const QSignalBlocker bloqueia(pgc);
    pgc->setCurrentWidget(tabICMS);
}

// CSOSN may only be entered after CST ICMS. EntraCsts applies the same rule to the outgoing
// PIS/COFINS code, which needs the incoming one first.
void TfrmCadTribNcm::EntraCsosn() {
    if (!edtCSTICMS->text().isEmpty()) return;
    ui::ShowMessage(QStringLiteral("INFORME CST DE ICMS"));
    foca(edtCSTICMS);
}

void TfrmCadTribNcm::EntraCsts() {
    if (!edtCSTE->text().isEmpty()) return;
    ui::ShowMessage(QStringLiteral("Informe CST DE PIS/COFINS de ENTRADA!"));
    foca(edtCSTE);
}

// Resolves the field's text to its code; false (and a message when `avisa`) when blank or
// not found. The IPI code may stay blank.
bool TfrmCadTribNcm::resolve(core::TZormEdit* campo, bool avisa) {
    // One row per code field: its lookup table, the member that receives the code, and the two
    // messages. An empty vazio marks the field as optional, which only IPI uses.
    struct TRegra {
        core::TZormEdit* campo;
        TTabelaCodigo tabela;
        QString* codigo;
        const char* vazio;
        const char* naoAchou;
    };
    const TRegra regras[] = {
        {edtCSTICMS, TTabelaCodigo::CstIcms, &cstICMSCodigo, "Informe CST de ICMS!",
         "CST de ICMS não Cadastrado"},
        {edtCSOSN, TTabelaCodigo::Csosn, &csosnCodigo, "Informe CSOSN de ICMS!", "CSOSN não Cadastrado!"},
        {edtCSTE, TTabelaCodigo::PisCofinsEntrada, &csteCodigo, "Informe CST DE PIS/COFINS de Entrada!",
         "CST DE PIS/COFINS de Entrada não Cadatrado!"},
        {edtCSTS, TTabelaCodigo::PisCofinsSaida, &cstsCodigo, "Informe CST DE PIS/COFINS de Saída!",
         "CST DE PIS/COFINS de saída não Cadastrado!"},
        {edtCSTIPI, TTabelaCodigo::Ipi, &cstIPICodigo, "", "CST DE IPI Não Cadastrado!"}};
    for (const TRegra& r : regras) {
        if (r.campo != campo) continue;
        const QString texto = campo->text();
        if (texto.trimmed().isEmpty()) {
            // Clearing the member here and in the not-found case keeps a code resolved earlier
            // from being saved under text that no longer matches it.
            r.codigo->clear();
            if (*r.vazio == '\0') return true;
            if (avisa) ui::ShowMessage(QString::fromUtf8(r.vazio));
            return false;
        }
        const auto achado = servico_->Resolve(r.tabela, texto, cfopEouS);
        if (!achado) {
            r.codigo->clear();
            if (avisa) ui::ShowMessage(QString::fromUtf8(r.naoAchou));
            return false;
        }
        *r.codigo = achado->Codigo;
        // The field now shows the text found instead of what was typed. That text goes through
        // Resolve again the next time the field is left, so Resolve has to accept its own output.
        campo->setText(achado->Texto);
        if (campo == edtCSTICMS) {
            const bool reduz = cstICMSCodigo == QLatin1String("20");
            if (reduz) {
                edtReducao->setEnabled(true);
                edtAliqReduzida->setEnabled(true);
            }
        }
        return true;
    }
    return false;
}

// An invalid code sends the focus back to the same field. A valid one moves on in the Enter order,
// for example from edtCSTE to edtCSTS, even if the user was heading elsewhere.
bool TfrmCadTribNcm::SaiCodigo(core::TZormEdit* campo) {
    if (!resolve(campo, true)) {
        foca(campo);
        return false;
    }
    // A blank IPI code is valid, and here the focus is left where the user put it instead of being
    // pushed to edtAliqIPI.
    if (campo == edtCSTIPI && campo->text().trimmed().isEmpty()) return true;
    if (QWidget* p = proximo(campo)) foca(p);
    return true;
}

void TfrmCadTribNcm::AliqReduzidaMudou() {
    // Works from the reduced rate back to the reduction, the opposite direction to SaiReducao. An
    // empty result means there is nothing to apply, so the field keeps its text.
    const QString r = TServicoTribNcm::ReducaoDaAliquota(edtAliqICMS->text(), edtAliqReduzida->text());
    if (!r.isEmpty()) edtReducao->setText(r);
}

void TfrmCadTribNcm::SaiReducao() {
    // Completes a two-character entry, so "33" becomes "33,00" before the rate is calculated;
    // other lengths stay as typed.
    if (edtReducao->text().size() == 2) edtReducao->setText(edtReducao->text() + QStringLiteral(",00"));
    const QString a = TServicoTribNcm::AliquotaDaReducao(edtAliqICMS->text(), edtReducao->text());
    if (!a.isEmpty()) {
        // Without the block, setting the rate would fire AliqReduzidaMudou, which would
        // recalculate the reduction and could overwrite the value the user just typed.
        const QSignalBlocker bloqueia(edtAliqReduzida);
        edtAliqReduzida->setText(a);
    }
}

// Picks the lookup dialog by field; a field without a branch does nothing. Calls come through
// acao, so the focus changes around the modal dialog do not start field actions.
void TfrmCadTribNcm::Localiza(QWidget* campo) {
    if (campo == edtNCM) {
        TfrmBuscaNCM dlg(contexto_, this);
        ui::ExecModal(dlg);
        // Takes whatever the dialog returns, so an empty result empties the field and leads to the
        // message below.
        edtNCM->setText(dlg.Codigo());
        if (edtNCM->text() == QLatin1String("00000000")) {
            ui::ShowMessage(QStringLiteral("NCM Invalido"));
            edtNCM->clear();
        } else if (edtNCM->text().trimmed().isEmpty()) {
            ui::ShowMessage(QStringLiteral("NCM Não informado!"));
        }
        foca(edtNCM);
    } else if (campo == edtOrigem || campo == edtDestino) {
        TfrmConsEstado dlg(contexto_, this);
        dlg.cons = QStringLiteral("N");
        ui::ExecModal(dlg);
        const QString sigla = dlg.Codigo();
        // An empty or "0" result counts as no choice and the state already typed is kept. A chosen
        // origin moves the focus on to the destination; in the other cases it stays on the same
        // field.
        const bool escolheu = !sigla.isEmpty() && sigla != QLatin1String("0");
        if (escolheu) static_cast<core::TZormEdit*>(campo)->setText(sigla);
        foca(campo == edtOrigem && escolheu ? static_cast<QWidget*>(edtDestino) : campo);
    } else if (campo == edtCFOP) {
        TfrmConsultaCFOP dlg(contexto_, this);
        dlg.filtro1 = cfopEouS;
        dlg.filtro2 = cfopEstInt;
        ui::ExecModal(dlg);
        // toInt gives 0 for empty or non-numeric text, so closing the dialog without a usable code
        // keeps the current CFOP.
        if (dlg.Codigo().toInt() != 0) edtCFOP->setText(dlg.Codigo());
        foca(edtCFOP);
    } else if (campo == edtCSTICMS || campo == edtCSOSN) {
        TfrmConsultaCST dlg(contexto_, this);
        dlg.CSOSNorCST = campo == edtCSTICMS ? QStringLiteral("CST") : QStringLiteral("CSOSN");
        ui::ExecModal(dlg);
        static_cast<core::TZormEdit*>(campo)->setText(dlg.Codigo());
        // setText alone would leave the code member unchanged. SaiCodigo resolves the returned
        // text, fills the member and moves to the next field, or shows the message and stays if
        // nothing was chosen.
        SaiCodigo(static_cast<core::TZormEdit*>(campo));
    } else if (campo == edtCSTE || campo == edtCSTS) {
        TfrmConsultaPisCofins dlg(contexto_, this);
        dlg.tipo = campo == edtCSTE ? QStringLiteral("E") : QStringLiteral("S");
        ui::ExecModal(dlg);
        static_cast<core::TZormEdit*>(campo)->setText(dlg.Codigo());
        SaiCodigo(static_cast<core::TZormEdit*>(campo));
    } else if (campo == edtCSTIPI) {
        TfrmConsultaIPI dlg(contexto_, this);
        // The IPI list depends on the type of the CFOP typed in the key; the type is empty when
        // that CFOP is not a number or not found.
        dlg.tipo = tipoCfop();
        ui::ExecModal(dlg);
        edtCSTIPI->setText(dlg.Codigo());
        SaiCodigo(edtCSTIPI);
    }
}

void TfrmCadTribNcm::Gravar() {
    struct TFalta {
        bool falta;
        QWidget* campo;
        const char* msg;
        bool pisCofins;
    };
    // The tax codes are checked through their resolved members, not the field text, so text that
    // resolve could not match counts as missing. IPI is not in the list because it may stay blank.
    const TFalta faltas[] = {
        {edtNCM->text().trimmed().isEmpty(), edtNCM, "Informe o NCM!", false},
        {edtOrigem->text().trimmed().isEmpty(), edtOrigem, "Informe o Estado Origem!", false},
        {edtDestino->text().trimmed().isEmpty(), edtDestino, "Informe o Estado Destino!", false},
        {edtCFOP->text().trimmed().isEmpty(), edtCFOP, "Informe o CFOP!", false},
        {cstICMSCodigo.trimmed().isEmpty(), edtCSTICMS, "Informe o CST ICMS!", false},
        {csosnCodigo.trimmed().isEmpty(), edtCSOSN, "Informe o CSOSN!", false},
        {csteCodigo.trimmed().isEmpty(), edtCSTE, "Informe o CST PIS E CONFIS Entrada!", true},
        {cstsCodigo.trimmed().isEmpty(), edtCSTS, "Informe o CST PIS E CONFIS Saída!", true}};
    for (const TFalta& f : faltas)
        if (f.falta) {
            // Shows the page before the message so the user can see the field in question. The
            // page change also runs the tab handler, which focuses edtCSTE, so foca must come
            // afterwards to reach the right field, such as edtCSTS.
            if (f.pisCofins) pgc->setCurrentWidget(tabPisCofins);
            ui::ShowMessage(QString::fromUtf8(f.msg));
            foca(f.campo);
            return;
        }
    const std::pair<core::TZormEdit*, const char*> numeros[] = {{edtAliqICMS, "ALIQ_ICMS"},
                                                                {edtReducao, "REDUCAO_BASE"},
                                                                {edtAliqReduzida, "ALIQ_REDUZIDA"},
                                                                {edtFCP, "FCP"},
                                                                {edtICMSDiferido, "ICMS_DIFERIDO"},
                                                                {edtMVANormal, "MVA_NORMAL"},
                                                                {edtMVA, "MVA"},
                                                                {edtAliqPIS, "ALIQ_PIS"},
                                                                {edtAliqCOF, "ALIQ_COF"},
                                                                {edtAliqIPI, "ALIQ_IPI"},
                                                                {edtGNN, "GNN"},
                                                                {edtGNI, "GNI"},
                                                                {edtGLP, "GLP"}};
    for (const auto& n : numeros)
        if (n.first->text().trimmed().isEmpty()) {
            // Filling edtAliqReduzida with "0" would otherwise fire AliqReduzidaMudou and could
            // change the reduction in the middle of the save.
            const QSignalBlocker bloqueia(n.first);
            n.first->setText(QStringLiteral("0"));
        }
    // ANP is saved as text, so it is kept out of the numeric table, but a blank becomes "0" as
    // well.
    if (edtANP->text().trimmed().isEmpty()) edtANP->setText(QStringLiteral("0"));
    // every text converted before anything is written
    const TChaveTribNcm k = chave();
    QVariantMap v;
    // A number that cannot be read throws here, before Grava is called, so the stored rule stays
    // untouched and the dialog is not accepted.
    for (const auto& [campo, coluna] : numeros)
        v.insert(QLatin1String(coluna), numeroTrib(campo->text()));
    // The resolved codes are saved, not the field texts, which resolve replaced with the text it
    // found.
    v.insert(QStringLiteral("CSTICMS"), cstICMSCodigo);
    v.insert(QStringLiteral("CSOSN"), csosnCodigo);
    v.insert(QStringLiteral("CSTE"), csteCodigo);
    v.insert(QStringLiteral("CSTS"), cstsCodigo);
    v.insert(QStringLiteral("CSTIPI"), cstIPICodigo);
    v.insert(QStringLiteral("ANP"), edtANP->text().trimmed());
    v.insert(QStringLiteral("TRIBUTACAO_MONOFASICA"),
             chkMonofasico->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    v.insert(QStringLiteral("VENDA_PDV"),
             chkVendaPDV->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Grava's result tells a new rule from a changed one and picks the message. If it throws, the
    // success message and accept are both skipped.
    const bool nova = servico_->Grava(k, v);
    ui::ShowMessage(nova ? QStringLiteral("Tributação Cadastrada com Sucesso!")
                         : QStringLiteral("Tributação Alterada com Sucesso!"));
    accept();
}

} // namespace qelt::registers
