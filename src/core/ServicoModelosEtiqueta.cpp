/*
 * Opens the label layouts and their fields on the session's connection and commits each change to
 * them by itself. The caller opens the lists with AbreModelos and AbreCampos, edits a row and
 * hands the same dataset back to be saved or deleted.
 */
#include "core/ServicoModelosEtiqueta.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::core {

namespace {

void Grava(data::TConnection& banco, data::TDataSet& linha) {
    // The post runs inside the guard and the commit comes last, so an exception from Post skips
    // the commit.
    data::TTransactionGuard guarda(banco);
    linha.Post();
    guarda.Commit();
}

} // namespace

void TServicoModelosEtiqueta::AbreModelos(data::TQuery& modelos) const {
    modelos.Close();
    modelos.SetConnection(&sessao_.Banco());
    modelos.SetSQL("SELECT * FROM ETIQUETAS ORDER BY CODIGO");
    modelos.Open();
}

void TServicoModelosEtiqueta::AbreCampos(data::TQuery& campos, int modelo) const {
    campos.Close();
    campos.SetConnection(&sessao_.Banco());
    campos.SetSQL("SELECT * FROM ETIQUETA_CAMPOS WHERE FK_ETIQUETAS = :CODIGO ORDER BY CODIGO");
    campos.ParamByName("CODIGO").SetAsInteger(modelo);
    campos.Open();
}

void TServicoModelosEtiqueta::GravaModelo(data::TDataSet& modelo) {
    Grava(sessao_.Banco(), modelo);
}

void TServicoModelosEtiqueta::GravaCampo(data::TDataSet& campo) {
    Grava(sessao_.Banco(), campo);
}

void TServicoModelosEtiqueta::ExcluiCampo(data::TDataSet& campo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    campo.Delete();
    guarda.Commit();
}

} // namespace qelt::core
