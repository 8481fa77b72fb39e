#pragma once
#include "nfe/Registro.h"

#include <QList>
#include <QPair>
#include <QString>

namespace qelt::nfe {

// The two entry forms run one set of rules; the older one differs in a few points.
enum class TFormaNFe { Principal, Antiga };

using TListaCodigos = QList<QPair<QString, QString>>; // stored value, caption

// The caption every screen shows for a note's SITUACAO; empty for an unknown code.
QString CaptionSituacao(const QString& situacao);

// The code lists the entry forms offer.
TListaCodigos ListaFinalidade(TFormaNFe forma);
const TListaCodigos& ListaMovimento();
const TListaCodigos& ListaIndPag();
const TListaCodigos& ListaTpPag();
const TListaCodigos& ListaTipoFrete();
const TListaCodigos& ListaTpIntegra();
const TListaCodigos& ListaTpBandeira();

// What the entry form enables for a note in a given state.
struct THabilitacao {
    bool Gravar = false, Sair = false, Transmitir = false, Visualizar = false, Imprimir = false;
    bool ImportarMovimento = false;
    bool Cabecalho = false;      // header panel
    bool ItensEditaveis = false; // items and instalment grids
    bool Abas = false;           // page tabs
    bool AbasCabecalho = false;  // "Totais", "Informações de Contribuinte", "Frete"/"Volumes", fisco
    bool Numero = false;         // "Nº Nota"
};
THabilitacao Habilitacao(const QString& situacao, TFormaNFe forma);

// A recipient's tax number, as typed, stripped of the given characters.
QString SoDigitosCnpj(const QString& cnpj, const QString& retirar);

// The change event's test: a recipient (with a code) whose CNPJ without ",", "-", "." and
// "/" has fewer than 12 characters.
bool EhPessoaFisica(bool temDestinatario, const QString& cnpj);

// The recipient rule applied when the recipient or carrier box is left: CFOP, MOVIMENTO
// and CONSUMIDOR_FINAL from the recipient's state and tax number.
void RegraDestinatario(TLinhaNFe& nota, const QString& ufCliente, const QString& ufEmpresa,
                       const QString& cnpjCliente);

} // namespace qelt::nfe
