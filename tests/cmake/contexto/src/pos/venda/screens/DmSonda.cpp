// A data module keeps reading the context: nothing here is refused.
void TdmSonda::Configura() {
    TServicoSonda s(core::SessaoAtual());  // allowed: a data module
}
