// A screen that writes the run's state: every marked line must be refused.
void TelaSonda::Abre(core::TDados& d, TNota& n) {
    Dados->idCaixa = c.Codigo;                     // refused
    core::Dados->aMenu = QStringLiteral("MnPDV");  // refused
    ++Dados->Lote;                                 // refused
    (*Dados).vAutorizar = true;                    // refused
    d.vFechaPrograma = true;                       // refused
    dmNFe->Ambiente = 1;                           // refused
    n.Lote = Dados->Lote;                          // allowed: a read
    if (Dados->idCaixa == 0) return;               // allowed: a comparison
    d.Caixa.MostraPreview = false;                 // allowed: not the run's state
}
