// The title picture: two glossy red dice with white pips standing on a
// polished black table, lit like a small studio shot. The title window shows
// only the picture's top-left part, so the dice sit high and to the left and
// the table's reflection fills the rest.
// Rendered by make-pictures at 283 x 353 pixels.
#version 3.7;

global_settings {
    assumed_gamma 1.0
    max_trace_level 10
    radiosity {
        pretrace_start 0.08
        pretrace_end 0.01
        count 120
        nearest_count 8
        error_bound 0.6
        recursion_limit 2
        brightness 1.0
    }
}

camera {
    location <0.35, 2.6, -5.6>
    look_at <0.05, 0.2, 0>
    angle 29
    right x * 283 / 353
    // A short depth of field, sharp on the dice, as a close-up lens gives.
    aperture 0.12
    blur_samples 24
    focal_point <0, 0.55, -0.3>
    confidence 0.95
    variance 1 / 2000
}

// A broad soft key light from the upper left front.
light_source {
    <-6, 9, -7>
    color rgb 1.2
    area_light <3, 0, 0>, <0, 0, 3>, 6, 6
    adaptive 1
    jitter
    circular
    orient
}

// A softbox behind the dice, brightest in its middle and fading to its
// edges: the table mirrors it as the glow behind the dice, and their tops
// catch it as a sheen. The camera never sees it directly.
box {
    <-1, -1, -0.05>, <1, 1, 0.05>
    pigment {
        spherical
        color_map {
            [0.00 color rgb 0]
            [0.35 color rgb 0.04]
            [0.70 color rgb 0.3]
            [1.00 color rgb 1]
        }
    }
    finish { emission 0.8 diffuse 0 }
    scale <4.5, 2.4, 1>
    translate <-0.5, 2.6, 7>
    no_shadow
    no_image
}

// The polished black table.
plane {
    y, 0
    pigment { color rgb 0.004 }
    finish {
        diffuse 0.1
        specular 0.6
        roughness 0.004
        reflection { 0.06, 0.75 fresnel on metallic 0 }
        conserve_energy
    }
    // Fine polishing marks soften the mirror image a little, as on real
    // lacquer; the anti-aliasing averages them out.
    normal { bumps 0.02 scale 0.002 }
    interior { ior 1.5 }
}

// Nothing but black around the table, as in a dark studio.
background { color rgb 0 }

#declare DieRed = texture {
    pigment { color rgb <0.62, 0.015, 0.02> }
    finish {
        ambient 0
        diffuse 0.75
        specular 0.8
        roughness 0.003
        reflection { 0.05, 0.25 fresnel on }
        conserve_energy
    }
}
#declare PipWhite = texture {
    pigment { color rgb 0.9 }
    finish { ambient 0 diffuse 0.8 specular 0.3 roughness 0.02 }
}

#declare PipRadius = 0.19;
#declare PipDepth = 0.045;

// One pip at (u, v) on the face z = -1 of a die of half-width 1, turned from
// there onto the face it belongs to.
#macro Pip(U, V, Turn)
    sphere { <U, V, -1 - PipRadius + PipDepth>, PipRadius rotate Turn }
#end

// The pips of face N, laid out on the face z = -1 and turned by Turn.
#macro FacePips(N, Turn)
    #local S = 0.5;
    #if (N = 1 | N = 3 | N = 5) Pip(0, 0, Turn) #end
    #if (N >= 2) Pip(-S, S, Turn) Pip(S, -S, Turn) #end
    #if (N >= 4) Pip(S, S, Turn) Pip(-S, -S, Turn) #end
    #if (N = 6) Pip(-S, 0, Turn) Pip(S, 0, Turn) #end
#end

// All six faces, opposite faces adding up to seven as on a real die.
#macro AllPips()
    union {
        FacePips(1, <0, 0, 0>)      // front, -z
        FacePips(6, y * 180)        // back, +z
        FacePips(2, x * 90)         // top, +y
        FacePips(5, x * -90)        // bottom, -y
        FacePips(3, y * -90)        // right, +x
        FacePips(4, y * 90)         // left, -x
    }
#end

// A die of half-width 1 with rounded edges and its pips pressed in; the
// hollows take the pips' white paint.
#macro Die()
    difference {
        superellipsoid { <0.18, 0.18> texture { DieRed } }
        object { AllPips() texture { PipWhite } }
        scale 0.5
    }
#end

// The dice stand a little apart, turned against each other: the left one
// shows one, two and three, the right one is turned over to show its five.
object { Die() rotate y * 28 translate <-0.62, 0.5, 0.15> }
object { Die() rotate x * 180 rotate y * -22 translate <0.62, 0.5, -0.35> }
