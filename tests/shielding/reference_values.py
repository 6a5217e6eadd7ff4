# Second, separate evaluation of the shielding formulas, rounding to single precision with
# struct where the calculators round; prints the reference values of the C++ tests.
# Run by hand: python3 tests/shielding/reference_values.py
import math, struct

def s(x):
    try:
        return struct.unpack('f', struct.pack('f', x))[0]
    except OverflowError:
        return math.inf if x > 0 else -math.inf

def lg(x): return math.log(x) / math.log(10.0)

TABLE = [(1,1),(1.05,1),(0.7,1),(0.17,None),(0.26,1),(0.61,1)]
def iron(f, unit):
    lim = [0.5,10,80,1000,5000] if unit=='MHz' else [500,10000,80000,1e6,5e6]
    for L,m in zip(lim,[1000,700,400,100,10]):
        if f < L: return m
    return 1
def mat(pos, f, unit, aperture=False):
    if aperture and pos==4: return s(0.1), s(400)
    sg, mu = TABLE[pos]
    return s(sg), s(mu if mu is not None else iron(f, unit))

MU0 = 4e-7*math.pi; EPS0 = 8.8541878128e-12
# Near fields: a small loop's wave impedance ωμ0·r, a short wire's 1/(ωε0·r), r in metres.
def solid(f, l, r, sg, mu, src):
    f, l, r = s(f), s(l), s(r)
    F = 1e6*f
    A = s(l*1.31*math.sqrt(F*mu*sg))
    if src=='p':
        S = 168 - 20*lg(math.sqrt(F*mu/sg)) + A; Zw = 377.0
    elif src=='m':
        x = math.sqrt(F*sg/mu)
        S = 20*lg(1.173/(r*x) + 0.054*r*x + 0.354) + A
        Zw = s(2*math.pi*F*MU0*(1e-2*r))
    else:
        S = 354 - 20*lg(0.394*r*math.sqrt(math.pow(F,3)*mu/sg)) + A
        Zw = s(1/(2*math.pi*F*EPS0*(1e-2*r)))
    if A < 10:
        Zs = s(1e-7*3.69*math.sqrt(F*mu/sg))
        K = s(Zw/Zs); q = s((1-K)/(K+1))
        S = S + 20*lg(1 - q*q*math.pow(10, -0.1*A))
    return S

PI = 3.1415926535898
def coth(x):
    x = s(x)
    return (1 + x**2/2 + x**4/24 + x**6/720)/(x + x**3/6 + x**5/120 + x**7/5040)
def holes(shape, l, f, w, k, b, n, r, sg, mu, src):
    l,f,w,k,b,n,r = map(s,(l,f,w,k,b,n,r))
    rect = shape=='rect'
    a = s(w*k) if rect else s((w*PI*w)/4)
    A = l*27.3/w if rect else l*32/w
    if src=='p': K = 1e-6*6.67*f*w if rect else 1e-7*0.57*f*w
    elif src=='m': K = w/(PI*r) if rect else w/(r*3.68)
    else:
        lam = 3e8/(1e3*f)
        K = (w*(-12.5663706143592))*r/lam**2 if rect else (w*(-10.71283094874122))*r/lam**2
    if src=='p':
        P = 8*K*K/(K*K+1)**2; Q = (1-K*K)*4*K/(K*K+1)**2
        R = -20*lg(math.sqrt(P*P+Q*Q))
    else:
        R = -20*lg(abs(4*K/(K+1)**2))
    B = 20*lg(abs(1 - math.pow(10,-A/10)*(K-1)**2/(K+1)**2)) if A < 15 else 0
    K1 = -10*lg(a*n)
    p = math.sqrt(f*PI*mu*4*PI*5.82*sg)
    K2 = -20*lg(1 + 35*math.pow(b*p, -2.3))
    K3 = 20*lg(coth(s(A/8.686)))
    return A + R + B + K1 + K2 + K3

def double(f, l1, r1, l2, r2, s1, m1, s2, m2, src):
    f,l1,r1,l2,r2 = map(s,(f,l1,r1,l2,r2))
    F = 1e3*f; D = (l1 + r1) + r2
    def plate(l, d, sg, mu):
        A = s(l*1.31*math.sqrt(F*mu*sg))
        Zw = 377.0
        if src=='p': R = s(168 - 20*lg(math.sqrt(F*mu/sg)))
        elif src=='m':
            x = math.sqrt(F*sg/mu)
            R = s(20*lg(1.173/(d*x) + d*0.054*x + 0.354)); Zw = s(1e-9*8/(f*d))
        else:
            R = s(354 - 20*lg(d*0.394*math.sqrt(math.pow(F,3)*mu/sg))); Zw = s(1e5*1.8/(f*d))
        Zs = s(1e-7*3.69*math.sqrt(F*mu/sg)); K = s(Zw/Zs); q = s((1-K)/(K+1))
        return A, R, q
    A1,R1,q1 = plate(l1, r1, s1, m1); A2,R2,q2 = plate(l2, D, s2, m2)
    E = math.exp(1e3*(f*(-12.5663706143592))*r2/3e8)
    G = s(1e3*(f*54.53804846631893)*r2/3e8 + 20*lg(1 - q2*q1*E))
    return s((((A2+A1)+R1)+R2)+G)

def encl(f, t, a, b, h, sg, mu, src):
    f = s(1e3*s(f)); t = s(1e-2*s(t)); a = s(1e-2*s(a)); b = s(1e-2*s(b)); h = s(1e-2*s(h))
    d = s(1e-3*66.04/math.sqrt(f*mu*sg))
    r0 = s(math.pow((a*3*b*h)/12.5663706143592, 1/3)); r1 = s(r0 - t)
    thin = t <= d
    if src=='m':
        T1 = 20*lg(2*mu*t/(3*r0) + 1)
        if thin:
            y = 1e-7*(t*r0*8*PI*f*PI)*sg*57.7*sg; T2 = 20*lg(math.sqrt(1+y*y))
        else:
            T2 = 20*lg(r1*math.exp(t/d)/(math.sqrt(2)*3*d))
        S = T2 + T1
    elif thin:
        S = -20*lg(1e-12*(f*18.8495559215388*8.85)*r0/(sg*57.7*t))
    else:
        S = -20*lg(1e-12*(math.sqrt(2)*6*PI*f*8.85)*r0*math.exp(-t/d)/(sg*57.7*d))
    return s(S), thin, d

if __name__ == "__main__":
    names=['copper','silver','gold','iron','brass','aluminium']
    print("SOLID")
    for f,l,r,pos,src in [(1,0.01,0,0,'p'),(1,0.001,0,0,'p'),(0.1,0.05,30,1,'m'),(10,0.002,50,2,'e'),
        (0.3,0.01,20,3,'m'),(0.5,0.01,0,3,'p'),(5000,0.0001,5,3,'e'),(1,0.02,10,4,'e'),(0.01,0.001,15,5,'m'),(0.2,0.0005,40,4,'m')]:
        sg,mu=mat(pos,s(f),'MHz')
        A = s(s(l)*1.31*math.sqrt(1e6*s(f)*mu*sg))
        print(f"{{{f}f, {l}f, {r}f, metal::{names[pos]}, Source::{ {'p':'planeWave','m':'magnetic','e':'electric'}[src]}, {solid(f,l,r,sg,mu,src)!r}}},  // A={A:.3f} mu={mu}")
    print("HOLES")
    for shape,l,f,w,k,b,n,r,pos,src in [('rect',0.5,1e5,1,0.5,0.2,0.25,0,0,'p'),('rect',1,1e5,1,0.5,0.2,0.25,0,0,'p'),
       ('rect',0.3,1000,0.8,0.4,0.1,1,20,3,'m'),('rect',0.2,1e6,0.5,0.5,0.3,2,30,4,'e'),
       ('circ',0.4,2e5,0.6,0,0.2,1,0,1,'p'),('circ',0.5,300,1,0,0.5,0.5,10,5,'m'),('circ',0.1,5e4,0.3,0,0.1,4,100,2,'e'),
       ('rect',0.3,499.99,0.8,0.4,0.1,1,20,3,'m'),('circ',0.3,500,0.8,0,0.1,1,20,3,'e')]:
        sg,mu=mat(pos,s(f),'kHz',True)
        A = s(l)*27.3/s(w) if shape=='rect' else s(l)*32/s(w)
        print(f"{{HoleShape::{ 'rectangular' if shape=='rect' else 'circular'}, {l}f, {f}f, {w}f, {k}f, {b}f, {n}f, {r}f, metal::{names[pos]}, Source::{ {'p':'planeWave','m':'magnetic','e':'electric'}[src]}, {holes(shape,l,f,w,k,b,n,r,sg,mu,src)!r}}},  // A={A:.3f} mu={mu} sg={sg}")
    print("DOUBLE")
    for f,l1,r1,l2,r2,p1,p2,src in [(1000,0.01,0,0.02,1,0,5,'p'),(100,0.05,10,0.03,2,3,0,'m'),(1e4,0.001,20,0.002,5,1,4,'e'),
        (1e4,0.005,0,0.005,0,0,0,'p'),(50,0.002,5,0.002,0,2,2,'e'),(20,0.001,8,0.004,0.5,5,3,'m')]:
        s1,m1=mat(p1,s(f),'kHz'); s2,m2=mat(p2,s(f),'kHz')
        print(f"{{{f}f, {l1}f, {r1}f, {l2}f, {r2}f, metal::{names[p1]}, metal::{names[p2]}, Source::{ {'p':'planeWave','m':'magnetic','e':'electric'}[src]}, {double(f,l1,r1,l2,r2,s1,m1,s2,m2,src)!r}f}},")
    print("ENCL")
    for f,t,a,b,h,pos,src in [(1000,0.01,30,20,10,0,'m'),(1000,0.01,30,20,10,0,'e'),(10,0.01,30,20,10,5,'m'),(1,0.05,40,40,40,4,'e'),
       (100,0.002,20,20,20,3,'m'),(1e4,0.05,50,50,50,1,'e'),(1e5,0.01,10,15,20,2,'m'),(1,0.01,100,50,50,0,'m')]:
        sg,mu=mat(pos,s(f),'kHz')
        S,thin,d = encl(f,t,a,b,h,sg,mu,src)
        print(f"{{{f}f, {t}f, {a}f, {b}f, {h}f, metal::{names[pos]}, Source::{ {'p':'planeWave','m':'magnetic','e':'electric'}[src]}, {S!r}f}},  // thin={thin} delta={d}")
