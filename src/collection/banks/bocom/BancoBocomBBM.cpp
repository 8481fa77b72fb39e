/*
 * Writes and reads CNAB 400 files by reusing Bradesco's numbering, message record and guarantor
 * record, while the header, the detail and the motive texts come from the bocom folder. Each title
 * yields a detail, then a message record and a guarantor record when there is something to put in
 * them. The size of the growing remittance list supplies the sequence numbers, so each record has
 * to be appended before the next one is built. Reading runs the inherited reader under a temporary
 * name and number.
 */
#include "collection/banks/bocom/BancoBocomBBM.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBocomBBM, cobBancoBocomBBM);

namespace {

// Bradesco's motive texts with BOCOM's groups and wording.
const TTabelaMotivosTexto& MotivosBocom() {
    // Built on the first call and kept for the life of the program; later calls only read it.
    static const TTabelaMotivosTexto tabela([] {
        TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
        for (auto tipo :
             {toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido, toRetornoVencimentoAlterado})
            t.RemoverGrupo(tipo);
        // Loaded after the three groups are removed, so rows that bocom's data puts into those
        // groups survive.
        t.DefinirDados(u"bocom", u"MotivosProprios");
        TTabelaMotivosTexto::TGrupo& tarifas = t.Grupo(toRetornoDebitoTarifas);
        // The erasures come after bocom's rows are loaded, so they also reach motives those rows
        // bring in.
        std::erase_if(tarifas.motivos, [](const TMotivoTexto& m) { return m.codigo == u"110"; });
        TTabelaMotivosTexto::TGrupo& confirmado = t.Grupo(toRetornoRegistroConfirmado);
        // Motive codes are compared as text, since some begin with a letter.
        std::erase_if(confirmado.motivos, [](const TMotivoTexto& m) { return m.codigo.startsWith(u'P'); });
        return t;
    }());
    return tabela;
}

} // namespace

// Bradesco's folder stays the layout's: only the rows that differ are this folder's.
TVizeBancoBocomBBM::TVizeBancoBocomBBM(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    // The base constructor has already run with Bradesco's default folder and identity, so these
    // rows must be applied afterwards to prevail.
    AplicarIdentidade(TextosDados::Linhas(u"bocom", u"Identidade"), u"Identidade");
    fpOrientacoesBanco.append(u"Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."_s);
}

void TVizeBancoBocomBBM::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeBoleto& boleto = VIZeBoleto();
    const TVizeCedente& c = Cedente();
    QString nome = c.Nome;
    if (boleto.ListadeBoletos().Count() > 0) {
        // The guarantor of the first title names the beneficiary for the whole file. Without
        // titles, or when that name is empty, the beneficiary's own name stays.
        const QString& avalista = boleto.ListadeBoletos()[0]->Sacado.SacadoAvalista.NomeAvalista;
        if (!avalista.isEmpty()) nome = avalista;
    }
    TRegistroCNAB r(DescricoesDados::Registro(u"bocom", u"HeaderBocom400"), Fontes(nullptr, NumeroRemessa));
    r.Campo(u"cedente.nome", nome);
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

QString TVizeBancoBocomBBM::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    // Bradesco's record, leaving the title's messages as they are.
    const QStringList mensagens = ATitulo->Mensagem;
    // The inherited method rewrites Mensagem in place, upper case and without accents, hence the
    // copy taken before it and put back after it. It returns an empty text for fewer than two
    // messages, and then nothing is patched.
    QString registro = TVizeBancoBradesco::MontaInstrucoesCNAB400(ATitulo, nRegistro);
    ATitulo->Mensagem = mensagens;
    // Bradesco's record carries the lines accent-free; this bank's carries them as they stand.
    if (!registro.isEmpty())
        for (int i = 1; i <= 4; ++i) {
            const TCampoCNAB& linha = *RegistroDaPasta(u"Mensagens400").Campo(u"mensagem.%1"_s.arg(i + 1));
            registro.replace(linha.de - 1, linha.Largura(), CampoA(mensagens.value(i), linha.Largura()));
        }
    return registro;
}

void TVizeBancoBocomBBM::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const TVizeSacado& s = t.Sacado;
    const QDate desconto = t.DataDesconto;
    // The same test picks the layout and later decides whether the invoice key is set, which keeps
    // the two in step.
    const bool comNFe = t.ListaDadosNFe().Count() > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"bocom", comNFe ? u"Detalhe444" : u"Detalhe400"),
                    Fontes(ATitulo));
    // SeuNumero and NumeroDocumento stand in for each other when one is empty. The fine goes in
    // hundredths, so 2.5 percent becomes 250. After a lone header the list holds one record, so
    // this detail gets sequence 2.
    r.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"conta.dv", Cedente().ContaDigito.trimmed())
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.percentual", RoundHalfEven(PercentualMultaRemessa(ATitulo) * 100))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.valor_dia", t.ValorDescontoAntDia)
        .Campo(u"boleto.emissao", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"protesto.instrucoes", MontarInstrucoesProtesto400(ATitulo))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro)
        .Campo(u"sacado.mensagem", s.Mensagem)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    if (comNFe) r.Campo(u"nfe.chave", t.ListaDadosNFe()[0]->ChaveNFe);
    aRemessa.append(MaiusculasAZ(r.Texto()));
    // The size is read after the detail was appended: with the detail as record 2 it passes 2, and
    // the message record numbers itself 3.
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    // Takes its number from the list as it stands now, 4 after a message record and 3 without one.
    const QString avalista = MontarRegistroAvalista400(ATitulo, aRemessa);
    if (!avalista.isEmpty()) aRemessa.append(avalista);
}

void TVizeBancoBocomBBM::LerRetorno400(QStringList& ARetorno) {
    TGuardaLayout guarda(*this); // name and number come back, also after a failure
    fpNome = u"BoComBBM"_s;
    // Must be set before the inherited reader starts, because returns carry 107 while remittances
    // carry 237.
    fpNumero = 107;
    TVizeBancoBradesco::LerRetorno400(ARetorno);
}

// Bradesco's integer form turns the number into two-digit text and calls this form virtually, so
// numeric motives also reach BOCOM's table.
QString TVizeBancoBocomBBM::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    QString texto;
    if (MotivosBocom().Buscar(TipoOcorrencia, CodMotivo, texto)) return texto;
    return CodMotivo + u" - Outros Motivos"_s;
}

QString TVizeBancoBocomBBM::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    // The false selects the CNAB 400 command table whatever layout is configured, where Bradesco's
    // version asks Layout240().
    return OcorrenciasBradesco::CodigoRemessa(TipoOcorrencia, false);
}

QList<const TDescricaoRegistro*> TVizeBancoBocomBBM::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"bocom", u"Todas");
}

} // namespace qelt::collection
