// The closing screen's PIX step: the gateway charge or the static QR code of the sale's
// PIX lines, as the engine decides; an unconfirmed PIX stops the conclusion.
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pix/PixConfiguracao.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/pagamento/ServicoPixFechamento.h"
#include "pos/pagamento/screens/FrmGeradorPixMercadoPago.h"
#include "pos/pagamento/screens/PixComum.h"
#include "pos/pagamento/screens/PixEstatico.h"

#include <QCoreApplication>

namespace qelt::pos {

namespace {

// Pending events run before the throw, so the payment dialog that has just closed can be cleared
// from the screen before the exception climbs to the caller. It never returns, so code after a
// call to it may count on an approved PIX.
[[noreturn]] void pixCanceladoFecha() {
    QCoreApplication::processEvents();
    throw EFechamentoVenda(QString::fromUtf8(MsgPixCancelado));
}

} // namespace

// bPixJaFeito goes into Prepara, so the engine knows of a PIX approved in an earlier attempt at
// closing. A Caminho that is neither Gateway nor Estatico opens no dialog and the closing goes on.
void TfrmFechaVenda::ProcessaPix() {
    const TPassoPix p = TServicoPixFechamento(contexto_.Sessao()).Prepara(venda_, bPixJaFeito);
    if (p.Caminho == TPassoPix::Gateway)
        GeraCobrancaPix(p);
    else if (p.Caminho == TPassoPix::Estatico)
        GeraPixEstatico(p);
}

void TfrmFechaVenda::GeraCobrancaPix(const TPassoPix& p) {
    if (!core::Dados) throw EFechamentoVenda(QString::fromUtf8(MsgPixCancelado));
    {
        TfrmGeradorPixMercadoPago f(*core::Dados, this);
        f.rValorTotalPix = p.ValorTotal;
        f.sDescricao = p.Descricao;
        f.sEmail = p.Pagador.Email;
        f.sNome = p.Pagador.Nome;
        f.sSobreNome = p.Pagador.SobreNome;
        f.sDoc = p.Pagador.Doc;
        f.idVenda = venda_;
        // The charge is tied to the first PIX line with a positive value: with PIX lines of 0, 30
        // and 20, idVendaFPG is the code of the 30 line.
        for (const TLinhaPagamento& l : linhas_)
            if (l.Tipo == QLatin1String("I") && l.Valor > 0) {
                f.idVendaFPG = l.Codigo;
                break;
            }
        if (core::DMImpressao) f.VIZePosPrinter1 = &core::DMImpressao->VIZePosPrinter1;
        f.Configuracao = pix::TPixConfiguracao::Load(os::ProgramFolder());
        ui::ExecModal(f);
        // Copied inside the block because f is destroyed at its end; the form's flag outlives the
        // dialog.
        bPixJaFeito = f.bAprovado;
    }
    if (!bPixJaFeito) pixCanceladoFecha();
    TServicoPixFechamento(contexto_.Sessao()).MarcaPixRecebido(venda_);
}

void TfrmFechaVenda::GeraPixEstatico(const TPassoPix& p) {
    if (!core::Dados) throw EFechamentoVenda(QString::fromUtf8(MsgPixCancelado));
    {
        TPixEstatico f(*core::Dados, this);
        f.edtValorPix->setText(br::FormataReaisSemMilhar(p.ValorLinha));
        if (p.TemChavePSP) f.VIZePSPBancoDoBrasil1.SetChavePIX(p.ChavePSP);
        f.bChave = p.ChaveArmazenada;
        f.Mostrar();
        bPixJaFeito = f.bAprovado;
    }
    if (!bPixJaFeito) pixCanceladoFecha();
    // Reached only after approval, since pixCanceladoFecha throws.
    TServicoPixFechamento(contexto_.Sessao()).MarcaPixRecebido(venda_);
}

} // namespace qelt::pos
