// A screen reading the data module's session or context: the check names the lines marked refused, no other.
void TelaSonda::Abre() {
    TServicoVenda s(core::SessaoAtual());            // refused
    const int empresa = SessaoAtual().Empresa;       // refused
    core::Contexto().Autoriza(false);                // refused
    const auto noCaixa = Contexto().LancaNoCaixa();  // refused
    TServicoVenda t(contexto_.Sessao());             // allowed: the context it was given
    contexto_.Autoriza(false);                       // allowed
    Dados->Contexto().ChamaImpressao(true);          // refused: the same context
}
