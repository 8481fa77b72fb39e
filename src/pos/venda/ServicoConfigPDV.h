#pragma once
#include "core/Sessao.h"

#include <QByteArray>
#include <QString>

namespace qelt::data {
class TDataSet;
class TQuery;
} // namespace qelt::data

namespace qelt::pos {

// The point-of-sale device settings of this computer: its terminal row, the company's logo
// and receipt footer and the CONFIG row's shortcut scheme and background colour. Each write
// is one transaction on the session's connection.
class TServicoConfigPDV {
public:
    explicit TServicoConfigPDV(core::TSessao sessao);

    // Every terminal row, positioned on this computer's (the first row when it has none).
    void AbreTerminais(data::TQuery& terminais) const;

    // The save: refused with "Selecione campo velocidade de impressão!" while the terminal's
    // printer speed is empty; otherwise every row being edited is posted together.
    void Grava(data::TDataSet& terminal, data::TDataSet& empresa, data::TDataSet& config);
    // Leaving keeps the terminal row as edited, without the speed test.
    void Sai(data::TDataSet& terminal);
    // A receipt layout is stored the moment it is chosen; the row goes back into edit.
    void GravaLayout(data::TDataSet& terminal);
    // The company's logo, stored at once (an empty picture clears it and waits for the save).
    void GravaLogomarca(data::TDataSet& empresa, const QByteArray& imagem);
    void LimpaLogomarca(data::TDataSet& empresa);
    // The 2.0 screen's background colour, stored at once.
    void GravaFundo(data::TQuery& config, const QString& cor);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
