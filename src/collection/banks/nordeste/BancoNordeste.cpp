// Banco do Nordeste: check digit, bar code, printed fields, the CNAB 400 remittance and its
// return, with rejection flag columns instead of motive codes.
#include "collection/banks/nordeste/BancoNordeste.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoNordeste, cobBancoDoNordeste);

TVizeBancoNordeste::TVizeBancoNordeste(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"nordeste") {}

// The lookup falls back to the code it was given, so a carteira the table doesn't list reaches the
// bar code and the printed slip unchanged. Both take the type from here and therefore agree.
QString TVizeBancoNordeste::CarteiraToTipoOperacao(const QString& Carteira) {
    const char* tipo = TextosDados::TextoDoCodigo(u"nordeste", u"TiposOperacao", Carteira);
    return tipo ? QString::fromUtf8(tipo) : Carteira;
}

// Rebases the bank's column number to a table index: column 280 gives index 1 and column 356 gives
// index 77.
QString TVizeBancoNordeste::MotivoRejeicaoColuna(int Coluna) {
    return QString::fromUtf8(
        TextosDados::Texto(TextosDados::Textos(u"nordeste", u"ErrosColunas"), Coluna - 279));
}

// Both the printed number and the free field take their digit from here, so a change to the
// calculation reaches the slip and the bar code together.
QString TVizeBancoNordeste::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, ATitulo->NossoNumero(), 8);
}

QString TVizeBancoNordeste::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoNordeste::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u" / "_s + c.Conta() + u'-' + c.ContaDigito;
}

QString TVizeBancoNordeste::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    return CarteiraToTipoOperacao(ATitulo->Carteira());
}

// The parts add up to the 25 positions of a free field when the nosso número has 7 digits and the
// operation type 2: 4 + 7 + 1 + 7 + 1 + 2 + 3. Agency and account are padded here, but the nosso
// número and the type are not, so their width must already be right.
QString TVizeBancoNordeste::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PadLeft(OnlyNumber(c.Conta()), 7, u'0') +
           PadLeft(c.ContaDigito.left(1), 1, u'0') + ATitulo->NossoNumero() +
           CalcularDigitoVerificador(ATitulo) + CarteiraToTipoOperacao(ATitulo->Carteira()) + u"000"_s;
}

void TVizeBancoNordeste::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString instrucao1 = t.Instrucao1.trimmed(), instrucao2 = t.Instrucao2.trimmed();
    // Two instructions share one four-digit field. With "5" and an empty second one the result is
    // "0500", because the empty half is padded to "00".
    const QString instrucoes = (instrucao1.isEmpty() && instrucao2.isEmpty())
                                   ? u"0000"_s
                                   : PadLeft(instrucao1, 2, u'0') + PadLeft(instrucao2, 2, u'0');
    QString carteira;
    // Simple and linked titles get a code that also tells who issues the slip: 1 or 2 when the
    // bank does, 4 or 5 otherwise. Any other kind of title goes out as "I", whoever issues it.
    if (c.CaracTitulo == tcSimples)
        carteira = c.ResponEmissao == tbBancoEmite ? u"1"_s : u"4"_s;
    else if (c.CaracTitulo == tcVinculada)
        carteira = c.ResponEmissao == tbBancoEmite ? u"2"_s : u"5"_s;
    else
        carteira = u"I"_s;
    double percentualMulta = t.PercentualMulta;
    // A fixed fine is held as an amount in PercentualMulta, so it is turned into a share of the
    // face value: 6.00 on 200.00 gives 3. A face value of zero gives 0 instead of a division by
    // zero.
    if (t.MultaValorFixo)
        percentualMulta = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;
    const QString dataDesconto = Comum::DataDesde2000(t.DataDesconto);

    // A null result means the species isn't in the table; the title's own text is then sent as it
    // stands.
    const char* especie = TextosDados::TextoDoCodigo(u"nordeste", u"Especies", t.EspecieDoc.trimmed());

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheNordeste400"), Fontes(ATitulo));
    // The fine goes out as a whole percentage in two digits. The 1e-9 added before the cut keeps a
    // quotient such as 2.9999999999, which stands for 3, from dropping to 2. The sequence number
    // is the count of lines already in the remittance plus one, so the first title after a lone
    // header gets 2; it must be read before this record is appended.
    registro.Campo(u"conta.dv", c.ContaDigito.left(1))
        .Campo(u"multa.percentual", CampoZ(qint64(std::trunc(percentualMulta + 1e-9)), 2))
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(ATitulo))
        .Valor(u"desconto.antecipacao", t.ValorDesconto)
        .Campo(u"cobranca.tipo", carteira)
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"nordeste", u"ComandoNordeste", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : t.EspecieDoc)
        .Campo(u"titulo.aceite", t.Aceite == atSim ? u"S"_s : u"N"_s)
        .Campo(u"instrucoes", instrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero)
        .Campo(u"mensagem.1", t.Mensagem.join(u'\n').isEmpty() ? QString() : t.Mensagem.value(0))
        .Campo(u"protesto.dias", t.DiasDeProtesto() > 0 ? CampoZ(t.DiasDeProtesto(), 2) : u"99"_s)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoNordeste::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).toString();
    };
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    const QString dataArquivo = cabecalho(u"arquivo.data"), dataCredito = cabecalho(u"credito.data");
    // A date whose day is "00" counts as not filled in, and the slip collection keeps the date it
    // had.
    if (!dataArquivo.startsWith(u"00")) boleto.DataArquivo = DataDDMMYY(dataArquivo);
    if (!dataCredito.startsWith(u"00")) boleto.DataCreditoLanc = DataDDMMYY(dataCredito);

    // The header lacks the document, so it is taken from the first detail. Here value(1) yields an
    // empty string when the file has just one line, where operator[] would read past the end.
    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0);
    const QStringView lido = Ler(detalhe, u"Retorno400", u"cedente.documento");
    // For type 11 the CPF sits at the right of a wider field, so the leading filler is dropped:
    // "00012345678909" becomes "12345678909".
    const QString documento = (tipoInscricao == 11 ? lido.right(11) : lido).toString();

    // The check stands before the setters, so it still sees the beneficiary as configured and not
    // the values copied from this file.
    ValidarDadosRetorno(agencia, conta, documento, false);
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = cabecalho(u"conta.dv");
    // Both the short codes (1, 2) and the document lengths (11, 14) are accepted as the type. With
    // any other value the beneficiary keeps its current type.
    if (tipoInscricao == 1 || tipoInscricao == 11)
        c.SetTipoInscricao(pFisica);
    else if (tipoInscricao == 2 || tipoInscricao == 14)
        c.SetTipoInscricao(pJuridica);
}

// Needs the title's OcorrenciaOriginal already filled in, because the occurrence decides how part
// of the flag area is read.
void TVizeBancoNordeste::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const bool liquidado = t.OcorrenciaOriginal.Tipo == toRetornoLiquidado;
    const TPosicao erros = Posicao(u"Retorno400", u"erros"),
                   credito = Posicao(u"Retorno400", u"liquidacao.credito");
    // Layout positions count from 1, hence the index coluna - 1 below. The second bound ends the
    // scan at the end of a line shorter than the layout.
    for (int coluna = erros.pos; coluna < erros.pos + erros.tamanho && coluna <= ALinha.size(); ++coluna) {
        // A liquidation carries its credit date where the flags under it would be.
        if (liquidado && coluna >= credito.pos && coluna < credito.pos + credito.tamanho) continue;
        // Each flag set to '1' adds one text. The distance from the start of the area is moved to
        // the bank's own numbering, so the first flag is column 280 wherever the layout places it.
        if (ALinha.at(coluna - 1) == u'1')
            t.DescricaoMotivoRejeicaoComando.append(MotivoRejeicaoColuna(coluna - erros.pos + 280));
    }
    const QString data = Ler(ALinha, u"Retorno400", u"liquidacao.credito").toString();
    // Blanks and zeros both convert to 0 and leave DataCredito as it was.
    if (liquidado && StrToIntDef(data, 0) != 0) t.DataCredito = DataDDMMYY(data);
}

} // namespace qelt::collection
