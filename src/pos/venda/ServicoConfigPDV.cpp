/*
 * Works on settings datasets that the caller passes in by reference. The storing methods open a
 * transaction guard on the session's connection, post, and commit last, so an exception on the way
 * leaves before Commit. LimpaLogomarca differs: it changes the row and leaves the posting to a
 * later Grava.
 */
#include "pos/venda/ServicoConfigPDV.h"

#include "core/ServicoConfiguracoes.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::pos {

namespace {

bool EditandoConfigPDV(const data::TDataSet& ds) {
    return ds.Active() &&
           (ds.State() == data::TDataSetState::dsEdit || ds.State() == data::TDataSetState::dsInsert);
}

void PostaConfigPDV(data::TDataSet& ds) {
    // A dataset that is closed or merely being browsed is skipped, so Grava accepts three datasets
    // of which just one was changed.
    if (EditandoConfigPDV(ds)) ds.Post();
}

} // namespace

TServicoConfigPDV::TServicoConfigPDV(core::TSessao sessao) : sessao_(std::move(sessao)) {}

void TServicoConfigPDV::AbreTerminais(data::TQuery& terminais) const {
    core::TServicoConfiguracoes(sessao_).PreparaTerminais(terminais);
    terminais.Open();
    if (!terminais.Locate(QStringLiteral("NOME"), sessao_.Terminal)) terminais.First();
}

void TServicoConfigPDV::Grava(data::TDataSet& terminal, data::TDataSet& empresa, data::TDataSet& config) {
    // Runs before the guard and the first post, so a refusal leaves all three datasets with their
    // edits still pending.
    core::TServicoConfiguracoes(sessao_).ConfereTerminal(terminal);
    data::TTransactionGuard guarda(sessao_.Banco());
    PostaConfigPDV(terminal);
    PostaConfigPDV(empresa);
    PostaConfigPDV(config);
    guarda.Commit();
}

void TServicoConfigPDV::Sai(data::TDataSet& terminal) {
    data::TTransactionGuard guarda(sessao_.Banco());
    PostaConfigPDV(terminal);
    guarda.Commit();
}

void TServicoConfigPDV::GravaLayout(data::TDataSet& terminal) {
    Sai(terminal);
    if (!terminal.IsEmpty()) terminal.Edit();
}

void TServicoConfigPDV::GravaLogomarca(data::TDataSet& empresa, const QByteArray& imagem) {
    if (empresa.IsEmpty()) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    // A row already in edit is not put into edit again; its other pending changes are posted
    // together with the picture.
    if (!EditandoConfigPDV(empresa)) empresa.Edit();
    empresa.FieldByName(QStringLiteral("LOGOMARCA")).SetValue(imagem);
    empresa.Post();
    guarda.Commit();
}

void TServicoConfigPDV::LimpaLogomarca(data::TDataSet& empresa) {
    if (empresa.IsEmpty()) return;
    if (!EditandoConfigPDV(empresa)) empresa.Edit();
    empresa.FieldByName(QStringLiteral("LOGOMARCA")).Clear();
}

void TServicoConfigPDV::GravaFundo(data::TQuery& config, const QString& cor) {
    // Reopening runs the query again, so the edit starts from a fresh read of the row.
    config.Close();
    config.Open();
    if (config.IsEmpty()) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    config.Edit();
    config.FieldByName(QStringLiteral("BACKGROUND")).SetAsString(cor);
    config.Post();
    guarda.Commit();
}

} // namespace qelt::pos
